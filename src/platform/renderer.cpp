/*
 * Turns a frame of cells into the escape sequences that bring the terminal from what it shows to
 * that frame. Render compares the frame with shown_, the cells last sent, and draws those that
 * differ; cursor_ and sgr_ follow the terminal's position and colours, with -1 for not known, so
 * that needless moves are left out. The returned text is out_ itself, overwritten by the next
 * Render or Notice.
 */
#include "platform/renderer.h"

#include <algorithm>

#include "platform/colour.h"
#include "platform/glyphs.h"

namespace velt {

namespace {

constexpr std::string_view kSyncBegin = "\x1b[?2026h";
constexpr std::string_view kSyncEnd = "\x1b[?2026l";
constexpr std::string_view kClearAll = "\x1b[2J";

bool IsBlank(Cell cell) { return CellChar(cell) == ' ' || CellChar(cell) == 0; }

// Two digits at most, enough for 80 columns and 25 rows; 100 would come out as ":0".
void AppendNumber(std::string& out, int n) {
  if (n >= 10) out.push_back(static_cast<char>('0' + n / 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

// The attribute a cleared terminal is taken to hold: black background (so
// that a larger terminal is black beyond the screen) and the foreground most
// blanks of the frame have, so that they need not be drawn again.
int ClearAttr(const std::array<Cell, kScreenCells>& cells) {
  std::array<int, 16> count{};
  for (Cell cell : cells)
    if (IsBlank(cell) && (CellAttr(cell) & 0xF0) == 0) ++count[static_cast<std::size_t>(CellAttr(cell))];
  const auto most = std::max_element(count.begin(), count.end());
  return *most == 0 ? 0x07 : static_cast<int>(most - count.begin());
}

}  // namespace

Renderer::Renderer(TerminalTraits traits) : traits_(traits) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    glyphs_[c] = traits.utf8 ? std::string(Cp437Utf8(c)) : std::string(1, Cp437Ascii(c));
  }
  out_.reserve(16384);
}

void Renderer::Invalidate() {
  valid_ = false;
  childOutput_ = false;
  cursor_ = -1;
  sgr_ = -1;
}

// shown_ is kept, so no clear is forced: the next Render draws the cells that differ and, as
// childOutput_ is set, also the written ones that look unchanged.
void Renderer::ForgetCursorAndColours() {
  childOutput_ = true;
  cursor_ = -1;
  sgr_ = -1;
}

// Index 85 is row 2, column 6: "6G" when the cursor is known to be on row 2, else "2;6H".
void Renderer::MoveTo(int index) {
  const int row = index / kScreenCols + 1;
  const int col = index % kScreenCols + 1;
  out_ += "\x1b[";
  if (cursor_ >= 0 && cursor_ / kScreenCols + 1 == row) {
    AppendNumber(out_, col);  // same row: column only
    out_.push_back('G');
  } else if (row > 1 || col > 1) {
    AppendNumber(out_, row);
    if (col > 1) {
      out_.push_back(';');
      AppendNumber(out_, col);
    }
    out_.push_back('H');
  } else {
    out_.push_back('H');  // home
  }
  cursor_ = index;
}

void Renderer::DrawCell(int index, Cell cell) {
  if (cursor_ != index) MoveTo(index);
  AppendSgr(out_, sgr_, CellAttr(cell), traits_.truecolor);
  sgr_ = CellAttr(cell);
  out_ += glyphs_[static_cast<std::size_t>(CellChar(cell))];
  shown_[static_cast<std::size_t>(index)] = cell;
  // With autowrap off the cursor sticks at column 80; better not to guess.
  cursor_ = index % kScreenCols == kScreenCols - 1 ? -1 : index + 1;
}

void Renderer::ClearTo(const ScreenFrame& frame) {
  const int attr = ClearAttr(frame.cells);
  // Colours go out before the clear because terminals commonly erase with the current background.
  AppendSgr(out_, -1, attr, traits_.truecolor);
  out_ += kClearAll;
  sgr_ = attr;
  cursor_ = -1;
  shown_.fill(MakeCell(' ', attr));
  valid_ = true;
  childOutput_ = false;
  notice_.clear();
}

const std::string& Renderer::Render(const ScreenFrame& frame) {
  out_.assign(kSyncBegin);
  if (frame.repaint || !valid_) ClearTo(frame);
  for (int i = 0; i < kScreenCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Cell cell = frame.cells[at];
    if (cell != shown_[at] || (childOutput_ && frame.written.test(at))) DrawCell(i, cell);
  }
  const int target = (frame.cursorRow - 1) * kScreenCols + (frame.cursorCol - 1);
  if (cursor_ != target) MoveTo(target);
  AppendSgr(out_, sgr_, frame.attr & 0xFF, traits_.truecolor);
  sgr_ = frame.attr & 0xFF;
  if (out_.size() == kSyncBegin.size()) out_.clear();
  else out_ += kSyncEnd;
  return out_;
}

const std::string& Renderer::Notice(std::string_view text) {
  out_.clear();
  // valid_ is false after a notice and ClearTo empties notice_, so the same text is sent again
  // only once a frame has been drawn in between.
  if (!valid_ && notice_ == text) return out_;
  out_.assign(kSyncBegin);
  AppendSgr(out_, -1, 0x07, traits_.truecolor);
  out_ += kClearAll;
  out_ += "\x1b[H";
  out_ += text;
  out_ += kSyncEnd;
  Invalidate();
  notice_ = text;
  return out_;
}

}  // namespace velt
