#pragma once
// What the video memory hands its presenter at each showing: a copy of the
// cells, where the cursor stands, the current colours, whether the terminal
// is to be repainted whole and which cells were written since the last
// showing.  A value, so the presenter never reaches back into the screen.
#include <array>
#include <bitset>

#include "screen/cell.h"

namespace velt {

struct ScreenFrame {
  using CellSet = std::bitset<kScreenCells>;

  std::array<Cell, kScreenCells> cells{};
  int cursorRow = 1;  // 1-based, where the text cursor is shown
  int cursorCol = 1;
  int attr = 7;       // current colours, left active for whatever writes next
  bool repaint = false;  // a ClearScreen came first: repaint from a cleared terminal
  // The cells written since the last frame, whatever their value: after an
  // outside program only these are VELT's on the terminal.
  CellSet written;
};

}  // namespace velt
