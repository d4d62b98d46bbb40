#pragma once
// What the video memory hands its presenter at each showing: a copy of the
// cells, where the cursor stands, the current colours, whether the terminal
// is to be repainted whole and which cells were written since the last
// showing.  A value, so the presenter never reaches back into the screen.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "screen/cell.h"

namespace velt {

// A cell that shows a character the PC's code page lacks, from its UTF-8:
// the text of a file in list and ed.  VELT's own screens have none.
struct Utf8Glyph {
  int cell = 0;       // row-major from 0
  bool wide = false;  // East Asian wide: takes the next cell too; goes with the text
  std::string utf8;   // one character with the combining marks that go with it
  bool operator==(const Utf8Glyph&) const = default;
};

struct ScreenFrame {
  using CellSet = std::bitset<kScreenCells>;

  std::array<Cell, kScreenCells> cells{};
  int cursorRow = 1;  // 1-based, where the text cursor is shown
  int cursorCol = 1;
  bool cursorShown = true;  // false: no text cursor on the screen
  int attr = 7;             // current colours, left active for whatever writes next
  bool repaint = false;     // a ClearScreen came first: repaint from a cleared terminal
  // The cells written since the last frame, whatever their value: after an
  // outside program only these are VELT's on the terminal.
  CellSet written;
  std::vector<Utf8Glyph> glyphs;  // by cell; where one stands, its cell's code is only a stand-in
};

}  // namespace velt
