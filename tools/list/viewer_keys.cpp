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

constexpr char kCtrlV = 0x16;

constexpr std::array<std::pair<char, Command>, 30> kCharacterKeys{{
    {'X', Command::kLeave},        {'x', Command::kLeave},     {'q', Command::kLeave},
    {'Q', Command::kLeave},        {kEsc, Command::kEscape},   {' ', Command::kPageDown},
    {kCtrlV, Command::kPageDown},  {'b', Command::kPageUp},    {'j', Command::kLineDown},
    {kEnter, Command::kLineDown},  {'k', Command::kLineUp},    {'g', Command::kTop},
    {'<', Command::kTop},          {'G', Command::kEnd},       {'>', Command::kEnd},
    {'F', Command::kFind},         {'f', Command::kFind},      {'/', Command::kFind},
    {'?', Command::kFindBackward}, {'n', Command::kFindAgain}, {'N', Command::kFindAgainOther},
    {'h', Command::kHelp},         {'H', Command::kHelp},      {'L', Command::kLineNumbers},
    {'l', Command::kLineNumbers},  {'R', Command::kRuler},     {'r', Command::kRuler},
    {'T', Command::kFollow},       {'t', Command::kFollow},    {':', Command::kFileCommand},
}};

constexpr std::array<std::pair<unsigned char, Command>, 10> kExtendedKeys{{
    {kScanPgDn, Command::kPageDown},
    {kScanPgUp, Command::kPageUp},
    {kScanAltV, Command::kPageUp},
    {kScanDown, Command::kLineDown},
    {kScanUp, Command::kLineUp},
    {kScanLeft, Command::kLeft},
    {kScanRight, Command::kRight},
    {kScanHome, Command::kTop},
    {kScanEnd, Command::kEnd},
    {kScanF1, Command::kHelp},
}};

template <class Table, class Key>
Command Lookup(const Table& table, Key key) {
  const auto found = std::find_if(table.begin(), table.end(), [key](const auto& entry) { return entry.first == key; });
  return found == table.end() ? Command::kNone : found->second;
}

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }
bool IsBackspace(const std::string& key) { return key == "\b" || key == "\x7f"; }

// More digits than this make no line and no share of any file.
constexpr std::size_t kMostDigits = 12;

}  // namespace

Command CommandOf(const std::string& key) {
  if (IsExtended(key)) return Lookup(kExtendedKeys, static_cast<unsigned char>(key[1]));
  if (key.size() != 1) return Command::kNone;
  return Lookup(kCharacterKeys, key[0]);
}

bool Viewer::HandleKey(const std::string& key) {
  if (IsDigit(key)) return TakeNumber(key[0]);
  const Command command = CommandOf(key);
  if (command == Command::kLeave) return false;
  if (command == Command::kEscape && !lit_) return false;
  if (!Perform(command)) io_.ShortTone();
  return true;
}

// True when the command did something.
bool Viewer::Perform(Command command) {
  switch (command) {
    case Command::kPageDown: return PageDown();
    case Command::kPageUp: return PageUp();
    case Command::kLineDown: return LineDown();
    case Command::kLineUp: return LineUp();
    case Command::kLeft: return ScrollLeft();
    case Command::kRight: return ScrollRight();
    case Command::kTop: return ShowFirstPage();
    case Command::kEnd: return ShowLastPage();
    case Command::kFind: Find(Direction::kForward, true); return true;
    case Command::kFindBackward: Find(Direction::kBackward, true); return true;
    case Command::kFindAgain: Find(lastDirection_, false); return true;
    case Command::kFindAgainOther:
      Find(lastDirection_ == Direction::kForward ? Direction::kBackward : Direction::kForward, false);
      return true;
    case Command::kHelp: ShowHelpWindow(io_); return true;
    case Command::kLineNumbers: numbers_ = !numbers_; return true;
    case Command::kRuler: ruler_ = !RulerShown(); return true;
    case Command::kFollow: Follow(); return true;
    case Command::kFileCommand: return FileCommand();
    case Command::kEscape:
      lit_ = false;
      match_.reset();
      return true;
    case Command::kLeave:
    case Command::kNone: return false;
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
    io_.video.MoveCursor(kKeyRow, static_cast<int>(digits.size()) + 2);
    const std::string key = io_.WaitKey();
    if (IsDigit(key)) {
      if (digits.size() < kMostDigits)
        digits += key;
      else
        io_.ShortTone();
    } else if (IsBackspace(key)) {
      digits.pop_back();
      if (digits.empty()) return true;
    } else if (key == std::string(1, kEsc)) {
      return true;
    } else if (key == "g" || key == "G") {
      if (!GoToLine(std::stoull(digits))) io_.ShortTone();
      return true;
    } else if (key == "%") {
      if (!GoToShare(std::stoull(digits))) io_.ShortTone();
      return true;
    } else {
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
  return false;
}

}  // namespace velt::list
