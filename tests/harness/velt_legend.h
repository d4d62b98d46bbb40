#pragma once
// The colours of VELT's screens, one code each, for the attribute planes of
// golden screens: capitals for bright white text, small letters for the
// other colours, a code near the colour's name where one fits.
#include "harness/golden_screen.h"
#include "screen/cell.h"

namespace velt::test {

inline const AttrLegend kVeltLegend{
    {'.', MakeAttr(7, 0)},    // a cleared screen
    {'#', MakeAttr(0, 0)},    // shadows, and the screen blacked for a program
    {'B', MakeAttr(15, 0)},   // banner, notices and the hint line
    {'W', MakeAttr(15, 1)},   // the main window, the Options bar, Files
    {'b', MakeAttr(7, 1)},    // the blanked work area
    {'k', MakeAttr(11, 1)},   // a plain bar item's blank and hot letter
    {'y', MakeAttr(14, 1)},   // the rest of a plain bar item
    {'H', MakeAttr(14, 5)},   // the highlighted bar item
    {'C', MakeAttr(15, 3)},   // Display
    {'M', MakeAttr(15, 5)},   // Edit, Sort
    {'P', MakeAttr(15, 6)},   // Print
    {'c', MakeAttr(14, 7)},   // Clone
    {'G', MakeAttr(15, 7)},   // Auto-Sort, the help facility
    {'R', MakeAttr(15, 4)},   // Quit
    {'t', MakeAttr(14, 4)},   // a help topic
    {'D', MakeAttr(15, 8)},   // the choice bar, the first topic menu
    {'d', MakeAttr(11, 8)},   // the Options topic menu
};

}  // namespace velt::test
