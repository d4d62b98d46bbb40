// Cursor keys and keeping the cursor on the screen.
#include <algorithm>

#include "editor.h"
#include "pc/keys.h"

namespace velt::ed {

namespace {
constexpr auto kScreenWidth = static_cast<std::size_t>(kScreenCols);
constexpr std::size_t kSideStep = 20;  // the text moves sideways in steps, not cell by cell
}  // namespace

bool Editor::HandleMotion(unsigned char scan) {
  const std::size_t last = doc_.text.LineCount() - 1;
  const auto page = static_cast<std::size_t>(TextRows() - 1);  // a page keeps one line of the last one in view
  switch (scan) {
    case kScanUp: MoveTo(line_ > 0 ? line_ - 1 : 0, col_); break;
    case kScanDown: MoveTo(std::min(line_ + 1, last), col_); break;
    case kScanLeft: MoveTo(line_, col_ > 0 ? col_ - 1 : 0); break;
    case kScanRight:
      if (col_ < kMaxFreeColumn || col_ < LineLength(line_)) MoveTo(line_, col_ + 1);
      break;
    case kScanHome: MoveTo(line_, 0); break;
    case kScanEnd: MoveTo(line_, LineLength(line_)); break;
    case kScanPgUp:
      top_ = top_ > page ? top_ - page : 0;
      MoveTo(line_ > page ? line_ - page : 0, col_);
      break;
    case kScanPgDn:
      if (top_ + page <= last) top_ += page;
      MoveTo(std::min(line_ + page, last), col_);
      break;
    case kScanCtrlHome: MoveTo(0, 0); break;
    case kScanCtrlEnd: MoveTo(last, LineLength(last)); break;
    default: return false;
  }
  return true;
}

// Leaving a line ends the typing in it as one undo step.
void Editor::MoveTo(std::size_t line, std::size_t col) {
  if (line != line_) history_.EndTyping(doc_.text);
  line_ = line;
  col_ = col;
  Scroll();
}

// The screen stays full: near the end the last line stands on the bottom row.
void Editor::JumpTo(std::size_t line, std::size_t col) {
  const auto rows = static_cast<std::size_t>(TextRows());
  const std::size_t count = doc_.text.LineCount();
  if (line < top_ || line >= top_ + rows)
    top_ = std::min(line > rows / 2 ? line - rows / 2 : 0, count > rows ? count - rows : 0);
  MoveTo(line, col);
}

// Sideways by columns; where wide characters take more cells than the
// columns they are, further, until the cursor's character is on the screen.
void Editor::Scroll() {
  const auto rows = static_cast<std::size_t>(TextRows());
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + rows) top_ = line_ - rows + 1;
  if (col_ < left_) left_ = col_ / kSideStep * kSideStep;
  if (col_ >= left_ + kScreenWidth) left_ = ((col_ - kScreenWidth) / kSideStep + 1) * kSideStep;
  while (CellsBetween(line_, left_, col_ + 1) > kScreenCols) left_ += kSideStep;
}

}  // namespace velt::ed
