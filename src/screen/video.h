#pragma once
// Video memory: 25 x 80 cells, the text cursor and the current colours.
// Every write goes through the PC's address rule (a column left of 1 lands at
// the end of the row above) and anything outside the 2,000 cells is dropped.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"
#include "screen/presenter.h"

namespace velt {

class Video {
 public:
  Video();

  // The six primitives; rows and columns are 1-based.
  void QPRINT(int row, int col, std::string_view text, int attr);
  void QPRINTC(int row, int leftCol, int rightCol, std::string_view text, int attr);
  void QFILL(int row, int col, int rows, int cols, int ch, int attr);
  void QATTR(int row, int col, int rows, int cols, int attr);
  void QSAVE(int row, int col, int rows, int cols, std::span<Cell> area, int position);
  void QREST(int row, int col, int rows, int cols, std::span<const Cell> area, int position);

  // A character the code page lacks, shown from its UTF-8 (`utf8`: one
  // character with its combining marks) at (row, col) in `attr`.  The cell
  // holds `code`, the stand-in that Text reads and a terminal without
  // UTF-8 shows; a wide glyph takes the next cell as well, which holds a
  // blank.  Whatever is written over either cell later replaces the glyph;
  // QATTR keeps it.  Dropped where it does not fit: off the screen, or wide
  // at column 80.  A window's save keeps cells only, so whoever removes a
  // window over glyphs draws them again.
  void PutGlyph(int row, int col, std::string_view utf8, bool wide, int code, int attr);

  // The cursor text operations.
  void ClearScreen();
  void SetColors(int fg, int bg);
  void MoveCursor(int row, int col);
  void WriteText(std::string_view text, bool lineEnd);
  // The text cursor shown at its place (as ever) or not at all.
  void ShowCursor(bool shown) { cursorShown_ = shown; }

  // Reading back, for tests.
  Cell At(int row, int col) const;
  int CharAt(int row, int col) const { return CellChar(At(row, col)); }
  int AttrAt(int row, int col) const { return CellAttr(At(row, col)); }
  std::string Text(int row, int col, int length) const;
  std::string RowText(int row) const { return Text(row, 1, kScreenCols); }
  // The glyph that starts at or covers (row, col); null when there is none.
  const Utf8Glyph* GlyphAt(int row, int col) const;
  const std::vector<Utf8Glyph>& Glyphs() const { return glyphs_; }
  const std::array<Cell, kScreenCells>& Cells() const { return cells_; }
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  bool CursorShown() const { return cursorShown_; }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }
  int CurrentAttr() const { return MakeAttr(fg_, bg_); }

  // The screen as it is to be shown.  Taking it takes the repaint mark of a
  // ClearScreen and the record of written cells, so the next frame carries
  // only what comes after.
  ScreenFrame TakeFrame();

  void SetPresenter(Presenter* presenter) { presenter_ = presenter; }
  // Hands the presenter a frame, if there is a presenter.
  void Show();
  void PaceFrame(int cells) const;

 private:
  // Cell index of (row, col) by the 16-bit byte-address rule, or -1 when off screen.
  static int Offset(int row, int col);
  static int Advance(int offset);
  template <class Visit>
  static void ForEachCell(int row, int col, int rows, int cols, Visit visit);
  void Put(int offset, Cell cell);
  void SetCell(int index, Cell cell);  // keeps a glyph that stands there
  void DropGlyphAt(int index);
  void DropGlyphs();
  Cell Get(int offset) const;
  void ScrollUp();

  std::array<Cell, kScreenCells> cells_{};
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorShown_ = true;
  int fg_ = 7;
  int bg_ = 0;
  bool repaint_ = true;
  ScreenFrame::CellSet written_;
  std::vector<Utf8Glyph> glyphs_;    // by cell
  ScreenFrame::CellSet glyphCells_;  // the cells that glyphs_ takes
  Presenter* presenter_ = nullptr;
};

}  // namespace velt
