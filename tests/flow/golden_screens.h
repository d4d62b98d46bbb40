#pragma once
// The screens that many flow tests meet again, as golden planes: the main
// screen and its bar, the Sort sub-menu, the work area blanked, and the
// screen an outside program starts on; and VELT's colours for them.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "harness/golden_screen.h"
#include "screen/cell.h"

namespace velt::test {

// The colours of VELT's screens, one code each: capitals for bright white
// text, small letters for the other colours, a code near the colour's name
// where one fits.
inline const AttrLegend kVeltLegend{
    {'.', MakeAttr(7, 0)},   // a cleared screen
    {'#', MakeAttr(0, 0)},   // shadows
    {'B', MakeAttr(15, 0)},  // banner, notice, hint; a screen blanked for a program
    {'W', MakeAttr(15, 1)},  // the main window, the Options bar, Files
    {'b', MakeAttr(7, 1)},   // the blanked work area
    {'k', MakeAttr(11, 1)},  // a plain bar item's blank and hot letter
    {'y', MakeAttr(14, 1)},  // the rest of a plain bar item
    {'H', MakeAttr(14, 5)},  // the highlighted bar item
    {'C', MakeAttr(15, 3)},  // Display
    {'M', MakeAttr(15, 5)},  // Edit, Sort
    {'P', MakeAttr(15, 6)},  // Print
    {'c', MakeAttr(14, 7)},  // Clone
    {'G', MakeAttr(15, 7)},  // Auto-Sort, the help facility
    {'R', MakeAttr(15, 4)},  // Quit
    {'t', MakeAttr(14, 4)},  // a help topic
    {'D', MakeAttr(15, 8)},  // the choice bar, the first topic menu
    {'d', MakeAttr(11, 8)},  // the Options topic menu
};

// The main screen, Options highlighted.
inline constexpr std::string_view kMainScreenText = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘




                  Zentrovalisk File Maintenance Utility
                   Network wiring records, kept exact















               Press F1 for HELP, ESC to abort sub-levels.
)";

// As the first start leaves it: what the clear left is light grey on black.
inline constexpr std::string_view kMainScreenAttrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################....
................................................................................
................................................................................
................................................................................
..................BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.........................
...................BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...........................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)";

// Row 2, the main bar.
inline constexpr ScreenArea kMainBarRow{2, 1, 1, 80};
inline constexpr std::string_view kMainBarText =
    "│     Options       Display        Edit          Help          Quit          │";
// The bar's attributes with item i highlighted, the others plain; none
// highlighted for 0.
inline constexpr std::array<std::string_view, 6> kMainBarAttrs{
    "WWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##",
    "WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##",
    "WWWWWkkyyyyyyyWWWWWHHHHHHHHHWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##",
    "WWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##",
    "WWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWW##",
    "WWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWHHHHHHHHHWWWWWWW##",
};

// The main bar reading as at the start, item `selected` highlighted.
inline GoldenScreen MainBarWith(int selected) {
  return {.area = kMainBarRow,
          .text = kMainBarText,
          .attrs = kMainBarAttrs.at(static_cast<std::size_t>(selected)),
          .legend = kVeltLegend};
}

// The Sort sub-menu: its window over the blanked work area, the choice bar
// over both, User highlighted.
inline constexpr std::string_view kSortSubMenuText = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Sort          Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  User     │
   │  Net      │
   │  Dept     │   ┌─────────── Sort Functions Requested ─────────────┐
   │  Cable    │   │                                                  │
   │  Port     │   │ Select the desired file sort.  Each sort routine │
   │  Quit     │   │ creates a seperate file as follows:              │
   └───────────┘   │                                                  │
                   │             User Names  =  WIRDAT-U              │
                   │             NETworks    =  WIRDAT-N              │
                   │             Departments =  WIRDAT-D              │
                   │             Cables      =  WIRDAT-C              │
                   │             Ports       =  WIRDAT-P              │
                   │                                                  │
                   └──────────────────────────────────────────────────┘







               Press F1 for HELP, ESC to abort sub-levels.
)";
inline constexpr std::string_view kSortSubMenuAttrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWDDDDDDDDDDDDDWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbDDHHHHHHHHHDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbDDkkyyyyyyyDDb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbDDkkyyyyyyyDDb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbDDkkyyyyyyyDDb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbDDDDDDDDDDDDDb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbb..
bbbbbbbbbbbbbbbbb####################################################bbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)";

// The main screen with its work area blanked, Options highlighted: where
// help and the ESC of Files and Auto-Sort leave it.
inline constexpr std::string_view kBlankedWorkAreaText = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘





















               Press F1 for HELP, ESC to abort sub-levels.
)";
inline constexpr std::string_view kBlankedWorkAreaAttrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)";

// `plane` with its row `row` (counted from 1) replaced by `text`.
inline std::string WithRow(std::string_view plane, int row, std::string_view text) {
  std::size_t start = plane.starts_with('\n') ? 1 : 0;
  for (int r = 1; r < row; ++r) start = plane.find('\n', start) + 1;
  const std::size_t end = plane.find('\n', start);
  return std::string(plane.substr(0, start)) + std::string(text) + std::string(plane.substr(end));
}

// The text plane of a whole screen that shows `rows`, each at its row from
// column 1, and nothing else.
inline std::string ScreenWith(std::initializer_list<std::pair<int, std::string_view>> rows) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += "\n";
    for (const auto& [at, shown] : rows)
      if (at == row) text += shown;
  }
  return text + "\n";
}

// A screen blanked for an outside program: bright white on black.
inline constexpr std::string_view kBlackedAttrs = R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)";

}  // namespace velt::test
