#pragma once
// Golden screens: a test states what (a part of) the screen shows, as text,
// and the video memory is compared with it whole.  Two planes:
//
//   text       one line per row, each cell as the glyph a PC shows for its
//              CP437 code, in UTF-8 (a frame reads ┌──┐; codes 0 and 32 are
//              both a blank, 255 is a no-break space);
//   attributes one line per row, each cell as the character that the test's
//              legend gives its attribute.
//
// In both planes a newline straight after the opening quote and the one
// before the closing quote are not rows, and blanks at the end of a row are
// not compared, so a raw string literal can hold a plane as it looks.  An
// attribute plane whose legend has no ' ' therefore spells every cell.
//
//   const AttrLegend legend{{'.', MakeAttr(7, 0)}, {'W', MakeAttr(15, 1)}, {'#', 0}};
//   EXPECT_SCREEN(video, {.area = {5, 10, 4, 8},  // rows 5-8, columns 10-17
//                         .text = R"(
//   ┌────┐
//   │ ab │
//   └────┘
//
//   )",
//                         .attrs = R"(
//   WWWWWW..
//   WWWWWW##
//   WWWWWW##
//   ..######
//   )",
//                         .legend = legend});
//
// Every golden also holds the screen against the PC monochrome display:
// drawn for a terminal without colours, each cell of the area must show the
// look that the table of harness/pc_monochrome.h gives its attribute, and
// the glyph it shows in colour.
//
// On a mismatch the failure lists each plane that differs, row by row: rows
// that agree once, rows that differ as the golden's (-) and the screen's (+)
// with a caret under every cell that differs, and every attribute of the
// screen that the legend lacks under a code of its own.  TextPlane and
// AttrPlane give a screen's planes in the golden's form, to paste as a first
// golden after checking them by eye.
#include <string>
#include <string_view>
#include <vector>

#include "screen/video.h"

namespace velt::test {

// The cells compared: rows and columns are 1-based; the whole screen unless
// given.
struct ScreenArea {
  int row = 1;
  int col = 1;
  int rows = kScreenRows;
  int cols = kScreenCols;
};

// One entry of a legend: `code` stands for `attr` in an attribute plane.
struct AttrCode {
  char code;
  int attr;
};
using AttrLegend = std::vector<AttrCode>;

struct GoldenScreen {
  ScreenArea area{};
  std::string_view text{};   // the text plane; not compared when empty
  std::string_view attrs{};  // the attribute plane; not compared when empty
  AttrLegend legend{};       // the codes of `attrs`
};

// The planes of `video`'s `area`, one line per row, each ended by a newline,
// blanks at the end of a row left out.  Attributes the legend lacks get codes
// of their own (digits first), as in a failure's report.
std::string TextPlane(const Video& video, ScreenArea area = {});
std::string AttrPlane(const Video& video, const AttrLegend& legend, ScreenArea area = {});

// Empty when `video` shows `golden`; otherwise a report of what differs, or
// of what is wrong with the golden itself (rows of the wrong number or
// length, codes not in the legend, an area off the screen).
std::string ScreenDiff(const Video& video, const GoldenScreen& golden);

}  // namespace velt::test

// EXPECT_SCREEN(video, golden): a failure, with the report, unless `video`
// shows `golden` (a GoldenScreen, or its designated initializers in braces).
#define EXPECT_SCREEN(video, ...)                                                                                   \
  do {                                                                                                              \
    const std::string velt_screen_diff_ = ::velt::test::ScreenDiff(video, ::velt::test::GoldenScreen(__VA_ARGS__)); \
    if (!velt_screen_diff_.empty()) ADD_FAILURE() << "the screen of " #video ", " << velt_screen_diff_;             \
  } while (false)
