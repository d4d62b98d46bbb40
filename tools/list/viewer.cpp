#include "viewer.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "find_prompt.h"
#include "help_window.h"
#include "line_render.h"
#include "pc/keys.h"
#include "screen_layout.h"
#include "text_search.h"

namespace velt::list {

namespace {

constexpr std::size_t kPage = kTextRows;
constexpr std::size_t npos = LineIndex::npos;
// A search looks for keys after each step of this many bytes (a few
// milliseconds), so that ESC can stop it.
constexpr std::size_t kSearchStep = 16 << 20;
constexpr int kWheelLines = 3;  // for each turn of the mouse wheel

// The lines that `input` scrolls the view: down the file for the wheel
// turned down, up (negative) for it turned up, none for anything else.
int WheelLines(const InputEvent& input) {
  const auto* mouse = std::get_if<MouseEvent>(&input);
  if (mouse == nullptr) return 0;
  if (mouse->button == MouseButton::WheelDown) return kWheelLines;
  if (mouse->button == MouseButton::WheelUp) return -kWheelLines;
  return 0;
}

}  // namespace

Viewer::Viewer(tools::ScreenSession io, std::vector<std::string> files, std::string asked)
    : io_(io), files_(std::move(files)), asked_(std::move(asked)) {}

int Viewer::Run() {
  if (files_.empty()) {
    ShowNoFile();
    return 1;
  }
  Enter(0, Place::FirstPage);
  for (;;) {
    CountNearNumbers();
    DrawAsItIsNow();
    CountWhileIdle();
    const InputEvent input = NextInput();
    const auto* key = std::get_if<KeyEvent>(&input);
    const int wheel = WheelLines(input);
    if (key == nullptr && wheel == 0) continue;  // a click means nothing here
    message_.clear();
    FollowChanges();  // the key acts on the file as it is now
    if (wheel != 0) {
      ScrollLines(wheel);
    } else if (!HandleKey(key->key)) {
      return unreadable_ ? 1 : 0;
    }
  }
}

// The input read while a search ran comes first.
InputEvent Viewer::NextInput() {
  if (typedAhead_.empty()) return io_.WaitKeyOrMouse();
  InputEvent input = std::move(typedAhead_.front());
  typedAhead_.pop_front();
  return input;
}

// Another program may change the file while it is shown.  Its size is
// looked at before each key and each screen (one fstat, so paging stays
// instant); a cut that lands in between reads as zeros until then.  The
// view keeps its place in the file, or shows the last page when that
// place is gone.
bool Viewer::FollowChanges() {
  if (!shown_->Refresh()) return false;
  match_.reset();
  if (top_ >= shown_->bytes().size()) {
    ShowLastPage();
  } else {
    top_ = shown_->lines().StartOf(top_);
  }
  message_ = " The file was changed by another program; shown as it is now.";
  return true;
}

void Viewer::Enter(std::size_t fileNo, Place place) {
  fileNo_ = fileNo;
  shown_ = std::make_unique<ShownFile>(files_[fileNo], io_.utf8);
  unreadable_ = unreadable_ || !shown_->ok();
  top_ = 0;
  left_ = 0;
  match_.reset();
  message_.clear();  // it spoke of the file left
  if (place == Place::LastPage) ShowLastPage();
}

bool Viewer::HasLines() const { return shown_->ok() && !shown_->bytes().empty(); }

// The start of the line `lines` lines below the one at `start`, or npos
// when the file ends before.
std::size_t Viewer::StartAfter(std::size_t start, std::size_t lines) const {
  for (; lines > 0 && start != npos; --lines) start = shown_->lines().Next(start);
  return start;
}

// The start of the line `lines` lines above the one at `start`, or of the
// first line.
std::size_t Viewer::StartBefore(std::size_t start, std::size_t lines) const {
  for (; lines > 0 && start > 0; --lines) start = shown_->lines().Previous(start);
  return start;
}

// Where the lines on the screen start, from the top.
std::vector<std::size_t> Viewer::PageStarts() const {
  std::vector<std::size_t> starts;
  for (std::size_t start = HasLines() ? top_ : npos; start != npos && starts.size() < kPage;
       start = shown_->lines().Next(start))
    starts.push_back(start);
  return starts;
}

// How far the line feeds must be counted for the status line, which
// numbers the lines shown and gives the total once the page reaches the
// end of the file: to the end of the page.
std::size_t Viewer::CountWanted() const {
  if (!HasLines()) return 0;
  const std::size_t below = StartAfter(top_, kPage);
  return below == npos ? shown_->bytes().size() : below;
}

// Numbers a stretch away are counted before the screen is drawn, so that
// it is drawn once.
void Viewer::CountNearNumbers() {
  const std::size_t wanted = CountWanted();
  const std::size_t counted = shown_->lines().Counted();
  if (wanted > counted && wanted - counted <= LineIndex::kStretchBytes) shown_->CountFurther(wanted);
}

// Further ones are counted a stretch at a time after the screen is shown,
// only while no key waits, so that a key is never held up by more than a
// stretch; the screen is drawn again when they are in.
void Viewer::CountWhileIdle() {
  if (shown_->lines().Counted() >= CountWanted()) return;
  io_.video.Show();  // the screen as it stands, before the numbers come
  while (shown_->lines().Counted() < CountWanted()) {
    if (io_.keyboard.InputReady()) return;
    shown_->CountFurther(shown_->bytes().size());
    if (shown_->lines().Counted() >= CountWanted()) {
      DrawAsItIsNow();
      io_.video.Show();
    }
  }
}

bool Viewer::HandleKey(const std::string& key) {
  if (IsExtended(key)) {
    if (!HandleScan(static_cast<unsigned char>(key[1]))) io_.ShortTone();
    return true;
  }
  const char ch = key.size() == 1 ? key[0] : '\0';
  if (ch == 'X' || ch == 'x' || ch == kEsc) return false;
  if (ch == 'F' || ch == 'f') {
    Find();
  } else {
    io_.ShortTone();
  }
  return true;
}

// True when the key did something.
bool Viewer::HandleScan(unsigned char scan) {
  switch (scan) {
    case kScanPgDn: return PageDown();
    case kScanPgUp: return PageUp();
    case kScanDown: return LineDown();
    case kScanUp: return LineUp();
    case kScanHome:
      top_ = 0;
      left_ = 0;
      match_.reset();
      return true;
    case kScanEnd: return ShowLastPage();
    case kScanRight: return ScrollRight();
    case kScanLeft:
      if (left_ == 0) return false;
      left_ -= left_ < kSideStep ? left_ : kSideStep;
      return true;
    case kScanF1:
      ShowHelpWindow(io_);
      return true;
    default: return false;
  }
}

bool Viewer::PageDown() {
  const std::size_t below = HasLines() ? StartAfter(top_, kPage) : npos;
  if (below != npos) {
    top_ = below;
    match_.reset();
    return true;
  }
  if (fileNo_ + 1 >= files_.size()) return false;
  Enter(fileNo_ + 1, Place::FirstPage);
  return true;
}

bool Viewer::PageUp() {
  if (top_ > 0) {
    top_ = StartBefore(top_, kPage);
    match_.reset();
    return true;
  }
  if (fileNo_ == 0) return false;
  Enter(fileNo_ - 1, Place::LastPage);
  return true;
}

bool Viewer::LineDown() {
  if (!HasLines() || StartAfter(top_, kPage) == npos) return false;
  top_ = shown_->lines().Next(top_);
  match_.reset();
  return true;
}

// As far as the lines go, without a tone: the wheel turns on past the end.
void Viewer::ScrollLines(int lines) {
  for (int n = 0; n < lines && LineDown(); ++n) {
  }
  for (int n = 0; n > lines && LineUp(); --n) {
  }
}

bool Viewer::LineUp() {
  if (top_ == 0) return false;
  top_ = shown_->lines().Previous(top_);
  match_.reset();
  return true;
}

// Found from the end, without counting the lines before.
bool Viewer::ShowLastPage() {
  top_ = HasLines() ? StartBefore(shown_->lines().LastStart(), kPage - 1) : 0;
  match_.reset();
  return true;
}

bool Viewer::ScrollRight() {
  if (!AnyShownLineGoesOn()) return false;
  left_ += kSideStep;
  return true;
}

void Viewer::Find() {
  const std::optional<std::string> needle = AskFindString(io_, lastFind_);
  if (!needle) return;
  lastFind_ = *needle;
  message_ = " Searching for \"" + *needle + "\" ...";
  DrawKeyRow();
  io_.video.Show();
  message_.clear();
  switch (FindFrom(*needle)) {
    case Search::kFound: break;
    case Search::kNotFound: message_ = " \"" + *needle + "\" not found"; break;
    case Search::kStopped: message_ = " Search for \"" + *needle + "\" stopped"; break;
  }
}

// From the top line shown, or just after the match shown, on to the end of
// the last file; a step at a time, each step's pages let go after it.
Viewer::Search Viewer::FindFrom(const std::string& needle) {
  std::size_t from = match_ ? match_->offset + 1 : HasLines() ? top_ : shown_->bytes().size();
  bool first = true;
  for (std::size_t fileNo = fileNo_; fileNo < files_.size(); ++fileNo, from = 0) {
    std::unique_ptr<ShownFile> next;
    ShownFile* file = shown_.get();
    if (fileNo != fileNo_) {
      next = std::make_unique<ShownFile>(files_[fileNo], io_.utf8);
      file = next.get();
    }
    const std::string_view text = file->ok() ? file->bytes() : std::string_view();
    for (std::size_t step = from; step < text.size(); step += kSearchStep) {
      if (!first && EscWhileSearching()) return Search::kStopped;
      first = false;
      const std::size_t end = std::min(text.size(), step + kSearchStep);
      // A match that starts in the step may end past it.
      const std::size_t at = FindFolded(text.substr(0, std::min(text.size(), end + needle.size() - 1)), needle, step);
      file->file().Forget(step, end);
      if (at == npos) continue;
      if (next) {
        fileNo_ = fileNo;
        shown_ = std::move(next);
      }
      ShowMatch(at, needle.size());
      return Search::kFound;
    }
  }
  return Search::kNotFound;
}

// What is typed while a search runs: ESC stops it, the rest is kept for
// after it.
bool Viewer::EscWhileSearching() {
  while (std::optional<InputEvent> input = io_.ReadyKeyOrMouse()) {
    const auto* key = std::get_if<KeyEvent>(&*input);
    if (key != nullptr && key->key == std::string(1, kEsc)) return true;
    typedAhead_.push_back(std::move(*input));
  }
  return false;
}

// The match's line goes to the top, and sideways so that the match is seen.
void Viewer::ShowMatch(std::size_t offset, std::size_t length) {
  const LineIndex& lines = shown_->lines();
  top_ = lines.StartOf(offset);
  const std::string_view line = lines.Line(top_);
  const std::size_t start = offset - top_;
  const std::size_t first = ColumnOf(line, start, shown_->ReadingOf(line));
  const std::size_t end = ColumnOf(line, start + length, shown_->ReadingOf(line));
  if (end <= static_cast<std::size_t>(kScreenCols)) {
    left_ = 0;
  } else {
    const std::size_t aligned = first / kSideStep * kSideStep;
    left_ = aligned > 4 * kSideStep ? aligned - 4 * kSideStep : 0;
  }
  match_ = Match{offset, length};
}

}  // namespace velt::list
