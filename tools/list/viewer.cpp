#include "viewer.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "file_pattern.h"
#include "file_watch.h"
#include "line_render.h"
#include "pc/keys.h"
#include "screen_layout.h"

namespace velt::list {

namespace {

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

Viewer::Viewer(tools::ScreenSession io, std::vector<std::string> files, std::string asked, ViewerOptions options)
    : io_(io), files_(std::move(files)), asked_(std::move(asked)), options_(options), numbers_(options.lineNumbers) {}

Viewer::~Viewer() = default;

int Viewer::Run() {
  if (files_.empty()) {
    ShowNoFile();
    return 1;
  }
  Enter(0, Place::FirstPage);
  if (options_.follow) Follow();
  for (;;) {
    CountNearNumbers();
    StartRecordCheck();
    DrawAsItIsNow();
    CountWhileIdle();
    AwaitVerdict();
    CheckWhileIdle();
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
ShownFile::Change Viewer::FollowChanges() {
  const ShownFile::Change change = shown_->Refresh();
  if (change == ShownFile::Change::None) return change;
  match_.reset();
  if (top_ >= shown_->bytes().size()) {
    ShowLastPage();
  } else {
    top_ = shown_->lines().StartOf(top_);
  }
  message_ = " The file was changed by another program; shown as it is now.";
  return change;
}

// A big file is shown in the reading of the pages around the view while
// the rest of it is scanned; the verdict on the whole file comes while no
// key does.
void Viewer::AwaitVerdict() {
  if (shown_->RestToScan()) {
    io_.video.Show();  // the screen before the scan, which reads the disk too
    shown_->ScanTheRest();
  }
  while (typedAhead_.empty() && shown_->VerdictFd() >= 0) {
    if (io_.WaitInputOr(shown_->VerdictFd(), -1)) return;
    DrawAsItIsNow();
  }
}

// Where the rest disagrees, the file is shown again in its own reading,
// from the same line, and row 25 says why.
void Viewer::NoteVerdict() {
  if (shown_->TakeVerdict()) message_ = " The file is not UTF-8 throughout; shown as PC text.";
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
  for (std::size_t start = HasLines() ? top_ : npos; start != npos && starts.size() < PageRows();
       start = shown_->lines().Next(start))
    starts.push_back(start);
  return starts;
}

// How far the line feeds must be counted for the status line, which
// numbers the lines shown and gives the total once the page reaches the
// end of the file: to the end of the page.
std::size_t Viewer::CountWanted() const {
  if (!HasLines()) return 0;
  const std::size_t below = StartAfter(top_, PageRows());
  return below == npos ? shown_->bytes().size() : below;
}

// Numbers a stretch away are counted before the screen is drawn, so that
// it is drawn once.
// The first stretch is counted for the column of numbers too, whose width
// it foretells.
void Viewer::CountNearNumbers() {
  const std::size_t wanted = CountWanted();
  const std::size_t counted = shown_->lines().Counted();
  if (wanted > counted && wanted - counted <= LineIndex::kStretchBytes) shown_->CountFurther(wanted);
  if (numbers_ && shown_->lines().Counted() == 0 && HasLines()) shown_->CountFurther(shown_->bytes().size());
}

// Further ones are counted a stretch at a time after the screen is shown,
// only while no key waits, read or not (nor a change of the file followed,
// `watch`),
// so that neither is ever held up by more than a stretch; the screen is
// drawn again when they are in.
void Viewer::CountWhileIdle(const FileWatch* watch) {
  if (shown_->lines().Counted() >= CountWanted()) return;
  io_.video.Show();  // the screen as it stands, before the numbers come
  while (shown_->lines().Counted() < CountWanted()) {
    if (!typedAhead_.empty() || io_.keyboard.InputReady() || (watch != nullptr && watch->Pending())) return;
    shown_->CountFurther(shown_->bytes().size());
    if (shown_->lines().Counted() >= CountWanted()) {
      DrawAsItIsNow();
      io_.video.Show();
    }
  }
}

bool Viewer::PageDown() {
  const std::size_t below = HasLines() ? StartAfter(top_, PageRows()) : npos;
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
    top_ = StartBefore(top_, PageRows());
    match_.reset();
    return true;
  }
  if (fileNo_ == 0) return false;
  Enter(fileNo_ - 1, Place::LastPage);
  return true;
}

bool Viewer::LineDown() {
  if (!HasLines() || StartAfter(top_, PageRows()) == npos) return false;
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

bool Viewer::ShowFirstPage() {
  top_ = 0;
  left_ = 0;
  match_.reset();
  return true;
}

// Found from the end, without counting the lines before.
bool Viewer::ShowLastPage() {
  top_ = HasLines() ? StartBefore(shown_->lines().LastStart(), PageRows() - 1) : 0;
  match_.reset();
  return true;
}

bool Viewer::ScrollRight() {
  if (!AnyShownLineGoesOn()) return false;
  left_ += kSideStep;
  return true;
}

bool Viewer::ScrollLeft() {
  if (left_ == 0) return false;
  left_ -= left_ < kSideStep ? left_ : kSideStep;
  return true;
}

// Line `number` (from 1; 0 is the first too) goes to the top.  In a file
// not counted that far, the lines are counted only up to it.  Past the
// last line: the last page, and a note.
bool Viewer::GoToLine(unsigned long long number) {
  if (!HasLines()) return false;
  const std::size_t wanted = number == 0 ? 0 : static_cast<std::size_t>(number - 1);
  if (!CountToLine(wanted)) return true;
  const std::size_t start = *shown_->lines().StartOfLine(wanted);
  if (start == npos) {
    ShowLastPage();
    message_ = " There is no line " + std::to_string(number) + ": the file has " +
               std::to_string(*shown_->lines().Count()) + " lines; here is its last page.";
    return true;
  }
  top_ = start;
  match_.reset();
  return true;
}

// A stretch at a time, ESC stopping it as it stops a search; false when it
// was stopped.
bool Viewer::CountToLine(std::size_t number) {
  if (!shown_->lines().StartOfLine(number)) {
    message_ = " Counting the lines to line " + std::to_string(number + 1) + " ...";
    DrawKeyRow();
    io_.video.Show();
    message_.clear();
  }
  while (!shown_->lines().StartOfLine(number)) {
    if (EscWhileSearching()) {
      message_ = " Counting stopped";
      return false;
    }
    shown_->CountFurther(shown_->bytes().size());
  }
  return true;
}

// The line that holds the byte that share of the way into the file, as
// less has it; 100% and more, the last page.
bool Viewer::GoToShare(unsigned long long percent) {
  if (!HasLines()) return false;
  if (percent >= 100) {
    ShowLastPage();
    if (percent > 100) message_ = " No file goes past 100%; here is its last page.";
    return true;
  }
  const std::size_t size = shown_->bytes().size();
  const std::size_t offset = size / 100 * percent + size % 100 * percent / 100;
  top_ = shown_->lines().StartOf(offset);
  match_.reset();
  return true;
}

}  // namespace velt::list
