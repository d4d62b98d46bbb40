/*
 * Models text-mode video memory as an array of cells addressed by byte offsets, two bytes to a
 * cell, that wrap at 16 bits. Cell writes beyond the screen are dropped; those on it are marked as
 * written and, unless only the colour changes, remove a glyph standing there. Glyphs live in a
 * list sorted by cell, beside a bit set of the cells they take, and the two must change together.
 * Showing hands the presenter a copy and clears the marks, so changes gather between showings.
 */
#include "screen/video.h"

#include <algorithm>

namespace velt {

namespace {
constexpr int kScreenBytes = kScreenCells * 2;
constexpr int kRowBytes = kScreenCols * 2;
constexpr Cell kOffScreen = MakeCell(' ', 0);
}  // namespace

Video::Video() { cells_.fill(MakeCell(' ', MakeAttr(7, 0))); }

// The PC computed ((row - 1) * 80 + (col - 1)) * 2 in 16 bits within the
// video segment; only offsets below 4000 are screen cells.
int Video::Offset(int row, int col) { return static_cast<std::uint16_t>(((row - 1) * kScreenCols + (col - 1)) * 2); }

// Wraps like Offset, so text that starts before the first cell can still run onto the screen:
// QPRINT(1, -1, "ABC") uses offsets 65532, 65534 and 0, and only C appears, at column 1.
int Video::Advance(int offset) { return static_cast<std::uint16_t>(offset + 2); }

void Video::Put(int offset, Cell cell) {
  // Offsets are never negative, because Offset and Advance wrap to unsigned 16 bits, so one
  // comparison is enough.
  if (offset >= kScreenBytes) return;
  const int index = offset / 2;
  if (glyphCells_.test(static_cast<std::size_t>(index))) DropGlyphAt(index);
  SetCell(index, cell);
}

void Video::SetCell(int index, Cell cell) {
  cells_[static_cast<std::size_t>(index)] = cell;
  written_.set(static_cast<std::size_t>(index));
}

// The glyph that takes cell `index` goes; its cells keep their codes.
void Video::DropGlyphAt(int index) {
  // Finds the first glyph beyond `index`; the one before it is the only candidate. For a wide
  // glyph at cell 10 and index 11, the step back reaches cell 10 and the test for 10 + 1 accepts
  // it.
  auto at =
      std::upper_bound(glyphs_.begin(), glyphs_.end(), index, [](int i, const Utf8Glyph& g) { return i < g.cell; });
  if (at == glyphs_.begin()) return;
  --at;
  if (index != at->cell && !(at->wide && index == at->cell + 1)) return;
  glyphCells_.reset(static_cast<std::size_t>(at->cell));
  if (at->wide) glyphCells_.reset(static_cast<std::size_t>(at->cell + 1));
  glyphs_.erase(at);
}

void Video::DropGlyphs() {
  glyphs_.clear();
  glyphCells_.reset();
}

void Video::PutGlyph(int row, int col, std::string_view utf8, bool wide, int code, int attr) {
  const int offset = Offset(row, col);
  if (offset >= kScreenBytes || utf8.empty()) return;
  const int index = offset / 2;
  if (wide && (index % kScreenCols == kScreenCols - 1)) return;
  // Put removes older glyphs from both cells first, so the insertion point must be searched for
  // afterwards: an erase would invalidate it.
  Put(offset, MakeCell(code, attr));
  if (wide) Put(offset + 2, MakeCell(' ', attr));
  const auto at =
      std::upper_bound(glyphs_.begin(), glyphs_.end(), index, [](int i, const Utf8Glyph& g) { return i < g.cell; });
  glyphs_.insert(at, Utf8Glyph{index, wide, std::string(utf8)});
  glyphCells_.set(static_cast<std::size_t>(index));
  if (wide) glyphCells_.set(static_cast<std::size_t>(index + 1));
}

Cell Video::Get(int offset) const {
  return offset < kScreenBytes ? cells_[static_cast<std::size_t>(offset / 2)] : kOffScreen;
}

void Video::QPRINT(int row, int col, std::string_view text, int attr) {
  int offset = Offset(row, col);
  for (unsigned char ch : text) {
    Put(offset, MakeCell(ch, attr));
    offset = Advance(offset);
  }
}

void Video::QPRINTC(int row, int leftCol, int rightCol, std::string_view text, int attr) {
  // The columns are added as bytes. For columns 8 to 71 the middle is 79 / 2 = 39, and a text of
  // 22 characters starts at 39 - 11 = 28.
  const int middle = (((leftCol & 0xFF) + (rightCol & 0xFF)) & 0xFF) / 2;
  const int half = static_cast<int>(std::min<std::size_t>(text.size(), 32767)) / 2;
  QPRINT(row, middle - half, text, attr);
}

// Visits the byte offsets of a rectangle row by row; each further row starts
// 80 cells after the start of the row above.
template <class Visit>
void Video::ForEachCell(int row, int col, int rows, int cols, Visit visit) {
  // A rectangle that passes column 80 goes on in the next row, as the offsets just count up. Zero
  // or negative sizes visit nothing.
  int rowStart = Offset(row, col);
  for (int r = 0; r < rows; ++r) {
    int offset = rowStart;
    for (int c = 0; c < cols; ++c) {
      visit(offset);
      offset = Advance(offset);
    }
    rowStart = static_cast<std::uint16_t>(rowStart + kRowBytes);
  }
}

void Video::QFILL(int row, int col, int rows, int cols, int ch, int attr) {
  const Cell cell = MakeCell(ch, attr);
  ForEachCell(row, col, rows, cols, [&](int offset) { Put(offset, cell); });
}

void Video::QATTR(int row, int col, int rows, int cols, int attr) {
  ForEachCell(row, col, rows, cols, [&](int offset) {
    // SetCell does no bounds check and leaves glyphs alone, hence the test here instead of a call
    // to Put.
    if (offset < kScreenBytes) SetCell(offset / 2, MakeCell(CellChar(Get(offset)), attr));
  });
}

// The save area's length bounds the words used, whatever the position.
void Video::QSAVE(int row, int col, int rows, int cols, std::span<Cell> area, int position) {
  long word = position;
  ForEachCell(row, col, rows, cols, [&](int offset) {
    if (word >= 0 && word < static_cast<long>(area.size())) area[static_cast<std::size_t>(word)] = Get(offset);
    // Counts skipped cells too, so that QREST with the same rectangle and position finds each word
    // at its own cell.
    ++word;
  });
}

void Video::QREST(int row, int col, int rows, int cols, std::span<const Cell> area, int position) {
  long word = position;
  ForEachCell(row, col, rows, cols, [&](int offset) {
    if (word >= 0 && word < static_cast<long>(area.size())) Put(offset, area[static_cast<std::size_t>(word)]);
    ++word;
  });
}

void Video::ClearScreen() {
  cells_.fill(MakeCell(' ', CurrentAttr()));
  DropGlyphs();
  cursorRow_ = 1;
  cursorCol_ = 1;
  repaint_ = true;
  written_.set();
}

void Video::SetColors(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void Video::MoveCursor(int row, int col) {
  // WriteText relies on the cursor being on the screen, so it is clamped here.
  cursorRow_ = std::clamp(row, 1, kScreenRows);
  cursorCol_ = std::clamp(col, 1, kScreenCols);
}

// Like the PC's teletype output: past column 80 the text goes on at the next
// row, and past row 25 the screen scrolls up one row.
void Video::WriteText(std::string_view text, bool lineEnd) {
  const int attr = CurrentAttr();
  for (unsigned char ch : text) {
    // Control codes are stored as characters, not obeyed; only `lineEnd` starts a new line. Eighty
    // characters from column 1 of row 3 already leave the cursor on row 4, and `lineEnd` then
    // moves it to row 5.
    Put(Offset(cursorRow_, cursorCol_), MakeCell(ch, attr));
    if (++cursorCol_ > kScreenCols) {
      cursorCol_ = 1;
      if (++cursorRow_ > kScreenRows) ScrollUp();
    }
  }
  if (lineEnd) {
    cursorCol_ = 1;
    if (++cursorRow_ > kScreenRows) ScrollUp();
  }
}

void Video::ScrollUp() {
  DropGlyphs();  // the tools that show glyphs never scroll
  // The target lies before the source, so the overlapping copy is sound when it runs forwards.
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), MakeCell(' ', CurrentAttr()));
  cursorRow_ = kScreenRows;
  written_.set();
}

Cell Video::At(int row, int col) const {
  // Reading is strict where writing wraps: (2, 0) gives the off-screen blank here, while a write
  // there lands at row 1, column 80.
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return kOffScreen;
  return cells_[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
}

std::string Video::Text(int row, int col, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(CharAt(row, col + i)));
  return text;
}

const Utf8Glyph* Video::GlyphAt(int row, int col) const {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return nullptr;
  const int index = (row - 1) * kScreenCols + (col - 1);
  if (!glyphCells_.test(static_cast<std::size_t>(index))) return nullptr;
  auto at =
      std::upper_bound(glyphs_.begin(), glyphs_.end(), index, [](int i, const Utf8Glyph& g) { return i < g.cell; });
  // The bit set says that a glyph takes this cell, so there is an element before `at`. The pointer
  // holds only until the glyph list changes.
  return &*std::prev(at);
}

ScreenFrame Video::TakeFrame() {
  // The copy must be made before the marks are cleared below.
  ScreenFrame frame{cells_, cursorRow_, cursorCol_, cursorShown_, CurrentAttr(), repaint_, written_, glyphs_};
  repaint_ = false;
  written_.reset();
  return frame;
}

void Video::Show() {
  // Without a presenter no frame is taken, so the marks stay for a later showing.
  if (presenter_) presenter_->Show(TakeFrame());
}

void Video::PaceFrame(int cells) const {
  if (presenter_) presenter_->Pace(cells);
}

}  // namespace velt
