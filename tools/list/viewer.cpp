#include "viewer.h"

#include <utility>
#include <variant>

#include "find_prompt.h"
#include "help_window.h"
#include "line_render.h"
#include "platform/keys.h"
#include "screen_layout.h"
#include "text_search.h"

namespace velt::list {

namespace {

constexpr std::size_t kPage = kTextRows;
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
    DrawAsItIsNow();
    const InputEvent input = io_.WaitKeyOrMouse();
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

// Another program may change the file while it is shown.  Its size is
// looked at before each key and each screen (one fstat, so paging stays
// instant); a cut that lands in between reads as zeros until then.
bool Viewer::FollowChanges() {
  if (!shown_->Refresh()) return false;
  match_.reset();
  if (top_ > 0 && !HasLine(top_)) ShowLastPage();
  message_ = " The file was changed by another program; shown as it is now.";
  return true;
}

void Viewer::Enter(std::size_t fileNo, Place place) {
  fileNo_ = fileNo;
  shown_ = std::make_unique<ShownFile>(files_[fileNo]);
  unreadable_ = unreadable_ || !shown_->ok();
  top_ = 0;
  left_ = 0;
  match_.reset();
  message_.clear();  // it spoke of the file left
  if (place == Place::LastPage) ShowLastPage();
}

bool Viewer::HasLine(std::size_t n) { return shown_->ok() && shown_->lines().HasLine(n); }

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
  if (HasLine(top_ + kPage)) {
    top_ += kPage;
    match_.reset();
    return true;
  }
  if (fileNo_ + 1 >= files_.size()) return false;
  Enter(fileNo_ + 1, Place::FirstPage);
  return true;
}

bool Viewer::PageUp() {
  if (top_ > 0) {
    top_ = top_ > kPage ? top_ - kPage : 0;
    match_.reset();
    return true;
  }
  if (fileNo_ == 0) return false;
  Enter(fileNo_ - 1, Place::LastPage);
  return true;
}

bool Viewer::LineDown() {
  if (!HasLine(top_ + kPage)) return false;
  ++top_;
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
  --top_;
  match_.reset();
  return true;
}

bool Viewer::ShowLastPage() {
  const std::size_t count = shown_->ok() ? shown_->lines().LineCount() : 0;
  top_ = count > kPage ? count - kPage : 0;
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
  if (!FindFrom(*needle)) message_ = " \"" + *needle + "\" not found";
}

// From the top line shown, or just after the match shown, on to the end of
// the last file.
bool Viewer::FindFrom(const std::string& needle) {
  std::size_t from = 0;
  if (match_) {
    from = match_->offset + 1;
  } else if (HasLine(top_)) {
    from = shown_->lines().LineStart(top_);
  } else {
    from = shown_->bytes().size();
  }
  for (std::size_t fileNo = fileNo_; fileNo < files_.size(); ++fileNo, from = 0) {
    std::unique_ptr<ShownFile> next;
    ShownFile* file = shown_.get();
    if (fileNo != fileNo_) {
      next = std::make_unique<ShownFile>(files_[fileNo]);
      file = next.get();
    }
    const std::size_t at = file->ok() ? FindFolded(file->bytes(), needle, from) : std::string::npos;
    if (at == std::string::npos) continue;
    if (next) {
      fileNo_ = fileNo;
      shown_ = std::move(next);
    }
    ShowMatch(at, needle.size());
    return true;
  }
  return false;
}

// The match's line goes to the top, and sideways so that the match is seen.
void Viewer::ShowMatch(std::size_t offset, std::size_t length) {
  LineIndex& lines = shown_->lines();
  top_ = lines.LineAt(offset);
  const std::string_view line = lines.Line(top_);
  const std::size_t start = offset - lines.LineStart(top_);
  const std::size_t first = ColumnOf(line, start);
  const std::size_t end = ColumnOf(line, start + length);
  if (end <= static_cast<std::size_t>(kScreenCols)) {
    left_ = 0;
  } else {
    const std::size_t aligned = first / kSideStep * kSideStep;
    left_ = aligned > 4 * kSideStep ? aligned - 4 * kSideStep : 0;
  }
  match_ = Match{offset, length};
}

}  // namespace velt::list
