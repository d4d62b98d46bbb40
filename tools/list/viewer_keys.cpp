// What each key does, and the keys that take more than one press: a number
// before g, G or %, and ":" before n or p.
#include "viewer_keys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "help_window.h"
#include "pc/keys.h"
#include "screen_layout.h"
#include "viewer.h"

namespace velt::list {

namespace {

// Maps a key press to a Command through two tables and carries it out on the viewer's state.
// HandleKey sends a digit to TakeNumber, which reads further keys itself until the number is used
// or dropped; other keys pass through CommandOf to Perform. False from HandleKey or TakeNumber
// means the viewer is to be left, while false from Perform or FileCommand only asks for the short
// tone.
constexpr char kCtrlV = 0x16;

constexpr std::array<std::pair<char, Command>, 30> kCharacterKeys{{
    {'X', Command::Leave},        {'x', Command::Leave},     {'q', Command::Leave},
    {'Q', Command::Leave},        {kEsc, Command::Escape},   {' ', Command::PageDown},
    {kCtrlV, Command::PageDown},  {'b', Command::PageUp},    {'j', Command::LineDown},
    {kEnter, Command::LineDown},  {'k', Command::LineUp},    {'g', Command::Top},
    {'<', Command::Top},          {'G', Command::End},       {'>', Command::End},
    {'F', Command::Find},         {'f', Command::Find},      {'/', Command::Find},
    {'?', Command::FindBackward}, {'n', Command::FindAgain}, {'N', Command::FindAgainOther},
    {'h', Command::Help},         {'H', Command::Help},      {'L', Command::LineNumbers},
    {'l', Command::LineNumbers},  {'R', Command::Ruler},     {'r', Command::Ruler},
    {'T', Command::Follow},       {'t', Command::Follow},    {':', Command::FileCommand},
}};

constexpr std::array<std::pair<unsigned char, Command>, 10> kExtendedKeys{{
    {kScanPgDn, Command::PageDown},
    {kScanPgUp, Command::PageUp},
    {kScanAltV, Command::PageUp},
    {kScanDown, Command::LineDown},
    {kScanUp, Command::LineUp},
    {kScanLeft, Command::Left},
    {kScanRight, Command::Right},
    {kScanHome, Command::Top},
    {kScanEnd, Command::End},
    {kScanF1, Command::Help},
}};

template <class Table, class Key>
Command Lookup(const Table& table, Key key) {
  // A linear search; a key that is not in the table becomes None, which ends as the short tone.
  const auto found = std::find_if(table.begin(), table.end(), [key](const auto& entry) { return entry.first == key; });
  return found == table.end() ? Command::None : found->second;
}

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }
// Keyboards and terminals differ in which of the two bytes they send for this key, so both count.
bool IsBackspace(const std::string& key) { return key == "\b" || key == "\x7f"; }

// More digits than this make no line and no share of any file.
constexpr std::size_t kMostDigits = 12;

}  // namespace

Command CommandOf(const std::string& key) {
  // Tested before the length, since an extended key carries its scan code in a second byte. The
  // cast matches the table's unsigned keys, so codes above 127 compare equal too.
  if (IsExtended(key)) return Lookup(kExtendedKeys, static_cast<unsigned char>(key[1]));
  if (key.size() != 1) return Command::None;
  return Lookup(kCharacterKeys, key[0]);
}

bool Viewer::HandleKey(const std::string& key) {
  if (IsDigit(key)) return TakeNumber(key[0]);
  const Command command = CommandOf(key);
  if (command == Command::Leave) return false;
  // With matches lit ESC goes on to Perform, which puts them out; a second ESC then leaves.
  if (command == Command::Escape && !lit_) return false;
  if (!Perform(command)) io_.ShortTone();
  return true;
}

// True when the command did something.
bool Viewer::Perform(Command command) {
  switch (command) {
    case Command::PageDown: return PageDown();
    case Command::PageUp: return PageUp();
    case Command::LineDown: return LineDown();
    case Command::LineUp: return LineUp();
    case Command::Left: return ScrollLeft();
    case Command::Right: return ScrollRight();
    case Command::Top: return ShowFirstPage();
    case Command::End: return ShowLastPage();
    case Command::Find: Find(Direction::Forward, true); return true;
    case Command::FindBackward: Find(Direction::Backward, true); return true;
    case Command::FindAgain: Find(lastDirection_, false); return true;
    case Command::FindAgainOther:
      // Find keeps lastDirection_ when it does not ask, so after N turns round, n still goes the
      // way of the search typed.
      Find(lastDirection_ == Direction::Forward ? Direction::Backward : Direction::Forward, false);
      return true;
    case Command::Help: ShowHelpWindow(io_); return true;
    case Command::LineNumbers: numbers_ = !numbers_; return true;
    // Flips what is on the screen, not the stored choice, which is unset until the first press: on
    // a file of records the ruler already shows, so R stores false.
    case Command::Ruler: ruler_ = !RulerShown(); return true;
    case Command::Follow: Follow(); return true;
    case Command::FileCommand: return FileCommand();
    case Command::Escape:
      lit_ = false;
      // Without a match the next search starts from the top line again.
      match_.reset();
      return true;
    case Command::Leave:
    case Command::None: return false;
  }
  return false;
}

// The number grows on row 25 as it is typed; g or G goes to its line, %
// to its share of the file, ESC drops it.  Any other key drops it too and
// does what it always does.
bool Viewer::TakeNumber(char first) {
  std::string digits(1, first);
  for (;;) {
    DrawPrompt(" " + digits + "   g or G: line " + digits + "   %: " + digits + "% of the file   ESC: neither");
    // The digits start in column 2 after a blank, so "120" fills columns 2 to 4 and the cursor
    // stands in 5.
    io_.video.MoveCursor(kKeyRow, static_cast<int>(digits.size()) + 2);
    const std::string key = io_.WaitKey();
    if (IsDigit(key)) {
      if (digits.size() < kMostDigits)
        digits += key;
      else
        io_.ShortTone();
    } else if (IsBackspace(key)) {
      // Never empty here: digits starts with one character, and the loop ends once the last is
      // removed.
      digits.pop_back();
      if (digits.empty()) return true;
    } else if (key == std::string(1, kEsc)) {
      return true;
    } else if (key == "g" || key == "G") {
      // At most kMostDigits digits get here, which fit 64 bits, so stoull cannot throw.
      if (!GoToLine(std::stoull(digits))) io_.ShortTone();
      return true;
    } else if (key == "%") {
      if (!GoToShare(std::stoull(digits))) io_.ShortTone();
      return true;
    } else {
      // Its result is passed on, so X after a number still leaves. The key is no digit, so this
      // cannot start another number.
      return HandleKey(key);
    }
  }
}

// ":" then n or p: the next or the previous file, at its first page.
bool Viewer::FileCommand() {
  DrawPrompt(" :   n: the next file   p: the file before   ESC: neither");
  io_.video.MoveCursor(kKeyRow, 3);
  const std::string key = io_.WaitKey();
  if (key == std::string(1, kEsc)) return true;
  if (key == "n" && fileNo_ + 1 < files_.size()) {
    Enter(fileNo_ + 1, Place::FirstPage);
    return true;
  }
  if (key == "p" && fileNo_ > 0) {
    Enter(fileNo_ - 1, Place::FirstPage);
    return true;
  }
  // Any other key is used up here, and so is n on the last file or p on the first.
  return false;
}

}  // namespace velt::list
