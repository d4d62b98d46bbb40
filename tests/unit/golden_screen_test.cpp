// The golden-screen helper of the harness: what it accepts, what it reports
// and what it refuses, since every screen test leans on it.
#include "harness/golden_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/window_stack.h"

namespace velt::test {
namespace {

// The codes stand for attributes 07, 1F and 00. The mismatch report lists the legend in this
// order, so reordering it changes the text expected there.
const AttrLegend kLegend{{'.', MakeAttr(7, 0)}, {'W', MakeAttr(15, 1)}, {'#', 0}};

// A small window with a right shadow at row 5, column 10.
Video Window() {
  Video v;
  WindowStack w(v);
  EXPECT_TRUE(w.OpenWindow(5, 10, 3, 6, MakeAttr(15, 1), Border::Single, Shadow::Right, Explode::No));
  // Row 1, column 2 count from the window's corner at 5, 10: the 'a' lands on screen row 6, column
  // 12, and the 'b' on column 13, the cell the mismatch test overwrites.
  w.PrintWindow(1, 2, "ab");
  return v;
}

// The newline after the opening parenthesis lines the rows up in the source and does not count as
// a row. The fourth row is empty because the shadow there covers blanks.
constexpr std::string_view kWindowText = R"(
┌────┐
│ ab │
└────┘

)";
constexpr std::string_view kWindowAttrs = R"(
WWWWWW..
WWWWWW##
WWWWWW##
..######
)";
// The window's 3 rows and 6 columns, plus one row below and two columns to the right for the
// shadow.
constexpr ScreenArea kWindowArea{5, 10, 4, 8};

TEST(GoldenScreen, AWindowAndItsShadowAsTheHeaderShowsThem) {
  const Video v = Window();
  // Braces do not shield commas from the preprocessor, so EXPECT_SCREEN has to accept a variable
  // number of arguments for this form to compile.
  EXPECT_SCREEN(v, {.area = kWindowArea, .text = kWindowText, .attrs = kWindowAttrs, .legend = kLegend});
  const GoldenScreen golden{kWindowArea, kWindowText, kWindowAttrs, kLegend};
  EXPECT_SCREEN(v, golden);
  EXPECT_EQ(ScreenDiff(v, {.area = kWindowArea, .text = kWindowText}), "") << "the text plane alone";
}

// The last check begins at column 14, two cells before the window's right edge: 07 beside the top
// row is met first and becomes '0', the shadow's 00 on the next row becomes '1'.
TEST(GoldenScreen, PlanesComeOutInTheGoldensOwnForm) {
  const Video v = Window();
  EXPECT_EQ("\n" + TextPlane(v, kWindowArea), kWindowText);
  EXPECT_EQ("\n" + AttrPlane(v, kLegend, kWindowArea), kWindowAttrs);
  // What the legend lacks gets a spare code, digits first, in the order met.
  EXPECT_EQ(AttrPlane(v, {{'W', MakeAttr(15, 1)}}, {5, 14, 2, 4}), "WW00\nWW11\n");
}

TEST(GoldenScreen, BlanksEndingARowNeedNotBeTypedButAnythingElseCounts) {
  Video v;
  v.QPRINT(1, 1, "abc", 0x07);
  EXPECT_EQ(ScreenDiff(v, {.area = {1, 1, 1, 10}, .text = "abc"}), "");
  EXPECT_EQ(ScreenDiff(v, {.area = {1, 1, 1, 10}, .text = "abc    "}), "");
  // Column 10 is the last cell of the area, which the short golden "abc" takes to be blank.
  v.QPRINT(1, 10, "x", 0x07);
  EXPECT_NE(ScreenDiff(v, {.area = {1, 1, 1, 10}, .text = "abc"}), "") << "a mark in the last column";
}

TEST(GoldenScreen, AMismatchListsTheRowsWithCaretsAndNamesWhatTheLegendLacks) {
  Video v = Window();
  // MakeAttr(14, 4) is 4E, and the blink bit makes it CE. The fourth cell of the row changes in
  // both planes, so both carets stand under it, counted in cells and not in UTF-8 bytes.
  v.QPRINT(6, 13, "x", MakeAttr(14, 4) | 0x80);
  const std::string report =
      ScreenDiff(v, {.area = kWindowArea, .text = kWindowText, .attrs = kWindowAttrs, .legend = kLegend});
  EXPECT_EQ(report,
            "rows 5-8, columns 10-17, against the golden:\n"
            "text plane, row 6 differs (- golden, + screen):\n"
            "    5 |┌────┐\n"
            " -  6 |│ ab │\n"
            " +  6 |│ ax │\n"
            "          ^\n"
            "    7 |└────┘\n"
            "    8 |\n"
            "attribute plane, row 6 differs (- golden, + screen); legend: '.' 07 (7 on 0), 'W' 1F (15 on 1), "
            "'#' 00 (0 on 0); not in the legend: '0' CE (14 on 4, blinking)\n"
            "    5 |WWWWWW..\n"
            " -  6 |WWWWWW##\n"
            " +  6 |WWW0WW##\n"
            "          ^\n"
            "    7 |WWWWWW##\n"
            "    8 |..######\n");
}

TEST(GoldenScreen, AGoldenThatCannotBeRightIsReportedAsSuch) {
  const Video v = Window();
  const struct {
    const char* what;
    GoldenScreen golden;
    // Looked for as a part of the report, so the wording around it may change freely.
    std::string said;
  } cases[] = {
      {"too few rows", {.area = kWindowArea, .text = "┌────┐\n"}, "the golden text plane has 1 rows, the area 4"},
      {"too wide", {.area = {5, 10, 1, 3}, .text = "┌───"}, "golden text row 5 is wider than the area's 3 columns"},
      {"unknown code",
       {.area = {5, 10, 1, 8}, .attrs = "WWWWWWx.", .legend = kLegend},
       "golden attribute row 5: 'x' is not in the legend"},
      {"a blank not in the legend",
       {.area = {5, 10, 1, 8}, .attrs = "WWW WWW.", .legend = kLegend},
       "golden attribute row 5: ' ' is not in the legend"},
      {"a code twice",
       {.area = {5, 10, 1, 2}, .attrs = "WW", .legend = {{'W', 0x1F}, {'W', 0x07}}},
       "the legend gives 'W' twice"},
      {"an attribute twice",
       {.area = {5, 10, 1, 2}, .attrs = "WW", .legend = {{'W', 0x1F}, {'V', 0x1F}}},
       "the legend names attribute 1F twice"},
      {"off the screen", {.area = {24, 1, 3, 80}, .text = "x"}, "is not on the screen"},
      {"nothing to compare", {.area = kWindowArea}, "neither a text nor an attribute plane"},
  };
  for (const auto& c : cases) {
    const std::string report = ScreenDiff(v, c.golden);
    EXPECT_NE(report.find(c.said), std::string::npos) << c.what << ":\n" << report;
  }
}

}  // namespace
}  // namespace velt::test
