// The screen primitives and the cursor text operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harness/golden_screen.h"
#include "screen/video.h"

namespace velt {
namespace {

constexpr int kGrey = 7;  // MakeAttr(7, 0), the attribute of a fresh screen

TEST(MakeAttr, ColourRule) {
  struct Case {
    int fg, bg, attr;
  };
  for (const Case& c : std::vector<Case>{
           {15, 1, 31}, {7, 1, 23}, {14, 4, 78}, {15, 5, 95}, {15, 8, 143}, {0, 0, 0}, {20, 1, 148}, {31, 7, 255}}) {
    EXPECT_EQ(MakeAttr(c.fg, c.bg), c.attr) << c.fg << " on " << c.bg;
  }
}

TEST(QPrint, WritesCharactersAndAttributeAndWrapsToNextRow) {
  Video v;
  v.QPRINT(3, 79, "ABCDE", 0x1F);
  EXPECT_EQ(v.Text(3, 79, 2), "AB");
  EXPECT_EQ(v.Text(4, 1, 3), "CDE");
  EXPECT_EQ(v.AttrAt(3, 79), 0x1F);
  EXPECT_EQ(v.AttrAt(4, 3), 0x1F);
  EXPECT_EQ(v.AttrAt(4, 4), kGrey);
  EXPECT_EQ(v.CursorRow(), 1);  // primitives never move the cursor
  EXPECT_EQ(v.CursorCol(), 1);
}

TEST(QPrint, EmptyTextLeavesScreenAlone) {
  Video v;
  const auto before = v.Cells();
  v.QPRINT(5, 5, "", 0x4E);
  EXPECT_EQ(v.Cells(), before);
}

// Column 0 of a row is column 80 of the row above; before row 1 and after
// row 25 nothing is on the screen.
TEST(QPrint, AddressRuleAndNothingOutsideTheScreen) {
  struct Case {
    int row, col;
    const char* text;
    int expectRow, expectCol;
  };
  for (const Case& c :
       std::vector<Case>{{2, 0, "X", 1, 80}, {2, -1, "Y", 1, 79}, {1, 81, "Z", 2, 1}, {25, 80, "Q", 25, 80}}) {
    Video v;
    v.QPRINT(c.row, c.col, c.text, 0x2F);
    EXPECT_EQ(v.CharAt(c.expectRow, c.expectCol), c.text[0]) << c.row << "," << c.col;
  }
  // Cells off either end are dropped; huge arguments touch at most the one
  // cell their 16-bit address lands on, never anything outside the screen.
  struct OffCase {
    int row, col, maxChanged;
  };
  for (const OffCase& c : std::vector<OffCase>{
           {0, 1, 0}, {26, 1, 0}, {25, 81, 0}, {0, 80, 0}, {-30000, 5, 1}, {32767, 32767, 1}, {1, -32768, 1}}) {
    Video v;
    const auto before = v.Cells();
    v.QPRINT(c.row, c.col, "W", 0x2F);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != v.Cells()[i];
    EXPECT_LE(changed, c.maxChanged) << c.row << "," << c.col;
  }
}

TEST(QPrint, TextRunningOffTheEndIsCutAtTheLastCell) {
  Video v;
  v.QPRINT(25, 79, "12345", 0x70);
  EXPECT_EQ(v.Text(25, 79, 2), "12");
  EXPECT_EQ(v.Text(1, 1, 3), "   ");  // nothing wrapped round to the top
}

TEST(QPrintC, CentresWithLowByteSumModulo256) {
  struct Case {
    int left, right;
    int len;
    int firstCol;
  };
  for (const Case& c : std::vector<Case>{
           {1, 78, 25, 27},  // the main window's title
           {10, 20, 4, 13},
           {20, 71, 26, 32},   // " Sort Functions Requested "
           {1, 5, 11, -2},     // longer than the span: starts left of leftCol
           {200, 100, 2, 21},  // (200 + 100) mod 256 = 44, middle 22
       }) {
    Video v;
    const std::string text(static_cast<std::size_t>(c.len), '#');
    v.QPRINTC(5, c.left, c.right, text, 0x1F);
    // The first '#' is found where the rule puts it (on row 4 when left of column 1).
    const int row = c.firstCol < 1 ? 4 : 5;
    const int col = c.firstCol < 1 ? 80 + c.firstCol : c.firstCol;
    EXPECT_EQ(v.CharAt(row, col), '#') << c.left << "-" << c.right;
    EXPECT_NE(v.CharAt(row, col - 1), '#') << c.left << "-" << c.right;
  }
}

// Each row of a rectangle starts 80 cells after the one above, wherever the
// first one started.
TEST(QFill, RectangleAndNegativeColumnLandsOnRowAbove) {
  Video v;
  v.QFILL(1, 1, 25, 80, 'x', 0x1E);
  v.QFILL(2, -1, 2, 2, ' ', 0);
  EXPECT_SCREEN(v, {.area = {1, 1, 3, 80},
                    .text = R"(
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
)",
                    .attrs = R"(
==============================================================================##
==============================================================================##
================================================================================
)",
                    .legend = {{'=', 0x1E}, {'#', 0}}});
}

TEST(QFill, WholeScreenBlack) {
  Video v;
  v.QPRINT(10, 10, "text", 0x4F);
  v.QFILL(1, 1, 25, 80, ' ', MakeAttr(0, 0));
  for (Cell c : v.Cells()) ASSERT_EQ(c, MakeCell(' ', 0));
}

TEST(QFill, CountsOfZeroOrLessDrawNothing) {
  Video v;
  const auto before = v.Cells();
  v.QFILL(5, 5, 0, 10, '*', 0x1F);
  v.QFILL(5, 5, 10, -3, '*', 0x1F);
  v.QATTR(5, 5, -1, 4, 0x1F);
  EXPECT_EQ(v.Cells(), before);
}

TEST(QAttr, ChangesAttributesOnly) {
  Video v;
  v.QPRINT(4, 10, "HELLO", 0x1F);
  v.QATTR(4, 10, 1, 5, 0x4E);
  EXPECT_SCREEN(v, {.area = {4, 9, 1, 7}, .text = " HELLO", .attrs = ".RRRRR.", .legend = {{'.', kGrey}, {'R', 0x4E}}});
}

TEST(QSaveQRest, RoundTripRestoresEveryCellOfTheRectangle) {
  Video v;
  for (int r = 1; r <= 25; ++r) v.QPRINT(r, 1, std::string(80, static_cast<char>('A' + r)), r);
  const auto before = v.Cells();
  std::vector<Cell> area(200);
  v.QSAVE(3, 70, 5, 15, area, 7);  // runs past column 80 onto the next rows
  v.QFILL(1, 1, 25, 80, '.', 0x47);
  v.QREST(3, 70, 5, 15, area, 7);
  for (int r = 3; r < 8; ++r)
    for (int i = 0; i < 15; ++i) {
      const int cell = (r - 1) * 80 + 69 + i;
      EXPECT_EQ(v.Cells()[static_cast<std::size_t>(cell)], before[static_cast<std::size_t>(cell)]);
    }
  EXPECT_EQ(v.At(1, 1), MakeCell('.', 0x47));  // outside the rectangle: not restored
}

TEST(QSaveQRest, OffScreenCellsSaveAsBlackBlankAndNeverWriteOutsideTheArea) {
  Video v;
  std::array<Cell, 6> area;
  area.fill(0xABCD);
  v.QSAVE(1, -1, 1, 4, std::span<Cell>(area).first(4), 0);
  EXPECT_EQ(area[0], MakeCell(' ', 0));  // before the first screen cell
  EXPECT_EQ(area[1], MakeCell(' ', 0));
  EXPECT_EQ(area[2], v.At(1, 1));
  EXPECT_EQ(area[4], 0xABCD);  // past the span given
  // A save position beyond the area writes nothing at all.
  std::array<Cell, 4> small{};
  v.QSAVE(1, 1, 3, 3, small, 100);
  EXPECT_EQ(small, (std::array<Cell, 4>{}));
  v.QREST(1, 1, 3, 3, small, -50);  // and reads nothing from outside it
}

TEST(CursorText, WriteTextMovesCursorAndLineEndGoesToNextRow) {
  Video v;
  v.SetColors(14, 1);
  v.MoveCursor(2, 6);
  v.WriteText(" O", false);
  EXPECT_EQ(v.CursorRow(), 2);
  EXPECT_EQ(v.CursorCol(), 8);
  v.WriteText("ptions ", true);
  EXPECT_EQ(v.CursorRow(), 3);
  EXPECT_EQ(v.CursorCol(), 1);
  EXPECT_EQ(v.Text(2, 6, 9), " Options ");
  EXPECT_EQ(v.AttrAt(2, 6), MakeAttr(14, 1));
}

TEST(CursorText, RowTwentyFiveWithoutLineEndDoesNotScroll) {
  Video v;
  v.QPRINT(1, 1, "top", 0x07);
  v.MoveCursor(25, 16);
  v.WriteText("Press F1 for HELP, ESC to abort sub-levels.", false);
  EXPECT_EQ(v.Text(1, 1, 3), "top");
  EXPECT_EQ(v.CursorRow(), 25);
  EXPECT_EQ(v.CursorCol(), 59);
}

TEST(CursorText, ClearScreenUsesCurrentColoursAndAsksForFullRepaint) {
  Video v;
  EXPECT_TRUE(v.TakeFrame().repaint) << "a fresh screen is drawn whole";
  v.SetColors(15, 4);
  v.MoveCursor(10, 10);
  v.ClearScreen();
  EXPECT_EQ(v.At(25, 80), MakeCell(' ', MakeAttr(15, 4)));
  EXPECT_EQ(v.CursorRow(), 1);
  EXPECT_EQ(v.CursorCol(), 1);
  EXPECT_TRUE(v.TakeFrame().repaint);
  EXPECT_FALSE(v.TakeFrame().repaint);
}

// The glyphs of list and ed: a character the code page lacks stands in its
// cell (a wide one in two) until something is written over either cell.
constexpr std::string_view kWide = "\xE4\xB8\xAD";  // a CJK ideograph
constexpr int kStandIn = 0xFE;

TEST(Glyph, StandsWithItsStandInAndAWideOneCoversTheNextCell) {
  Video v;
  v.PutGlyph(3, 10, kWide, true, kStandIn, 0x1F);
  v.PutGlyph(3, 5, "\xC5\x82", false, 'l', 0x1F);
  EXPECT_EQ(v.Text(3, 10, 2), "\xFE ");
  EXPECT_EQ(v.AttrAt(3, 11), 0x1F);
  ASSERT_NE(v.GlyphAt(3, 11), nullptr);
  EXPECT_EQ(v.GlyphAt(3, 11), v.GlyphAt(3, 10));
  EXPECT_EQ(v.GlyphAt(3, 12), nullptr);
  const ScreenFrame frame = v.TakeFrame();
  ASSERT_EQ(frame.glyphs.size(), 2u);
  EXPECT_EQ(frame.glyphs[0], (Utf8Glyph{2 * 80 + 4, false, "\xC5\x82"})) << "in the order of the cells";
  EXPECT_EQ(frame.glyphs[1], (Utf8Glyph{2 * 80 + 9, true, std::string(kWide)}));
  EXPECT_TRUE(frame.written.test(2 * 80 + 10));
}

TEST(Glyph, GoesWhenEitherCellIsWrittenOverAndStaysUnderQattr) {
  struct Case {
    const char* what;
    void (*write)(Video&);
    bool stays;
  };
  const std::vector<Case> cases = {
      {"QPRINT on the glyph's cell", [](Video& v) { v.QPRINT(3, 10, "a", 7); }, false},
      {"QPRINT on the covered cell", [](Video& v) { v.QPRINT(3, 11, "a", 7); }, false},
      {"QFILL over both", [](Video& v) { v.QFILL(3, 9, 1, 4, ' ', 7); }, false},
      {"QREST of a save",
       [](Video& v) {
         std::array<Cell, 1> saved{MakeCell('s', 7)};
         v.QREST(3, 11, 1, 1, saved, 0);
       },
       false},
      {"WriteText",
       [](Video& v) {
         v.MoveCursor(3, 11);
         v.WriteText("w", false);
       },
       false},
      {"another glyph on the covered cell", [](Video& v) { v.PutGlyph(3, 11, "\xC5\x82", false, 'l', 7); }, false},
      {"ClearScreen", [](Video& v) { v.ClearScreen(); }, false},
      {"QATTR", [](Video& v) { v.QATTR(3, 1, 1, 80, 0x4E); }, true},
      {"a write beside it",
       [](Video& v) {
         v.QPRINT(3, 9, "a", 7);
         v.QPRINT(3, 12, "b", 7);
       },
       true},
  };
  for (const Case& c : cases) {
    Video v;
    v.PutGlyph(3, 10, kWide, true, kStandIn, 0x1F);
    c.write(v);
    const Utf8Glyph* covering = v.GlyphAt(3, 11);
    EXPECT_EQ(v.GlyphAt(3, 10) != nullptr, c.stays) << c.what;
    EXPECT_EQ(covering != nullptr && covering->utf8 == kWide, c.stays) << c.what;
    const auto glyphs = v.TakeFrame().glyphs;
    EXPECT_EQ(std::count_if(glyphs.begin(), glyphs.end(), [](const Utf8Glyph& g) { return g.utf8 == kWide; }),
              c.stays ? 1 : 0)
        << c.what;
  }
}

TEST(Glyph, AWideOneAtTheLastColumnOrOffTheScreenIsDropped) {
  Video v;
  const auto before = v.Cells();
  v.PutGlyph(3, 80, kWide, true, kStandIn, 0x1F);
  v.PutGlyph(26, 1, "\xC5\x82", false, 'l', 0x1F);
  EXPECT_EQ(v.Cells(), before);
  EXPECT_TRUE(v.Glyphs().empty());
  v.PutGlyph(3, 80, "\xC5\x82", false, 'l', 0x1F);  // a narrow one fits there
  EXPECT_NE(v.GlyphAt(3, 80), nullptr);
}

}  // namespace
}  // namespace velt
