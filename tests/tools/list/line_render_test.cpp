#include "line_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velt::list {
namespace {

using tools::CharacterLook;
using tools::Encoding;

// The cells' codes; a glyph is shown as [its UTF-8], the cell a wide one
// covers as nothing.
std::string Render(std::string_view line, std::size_t left, std::size_t width, bool* goesOn = nullptr,
                   Encoding encoding = Encoding::PcText) {
  std::vector<CharacterLook> cells(width, CharacterLook{'#'});
  const bool more = RenderLine(line, encoding, left, cells);
  if (goesOn) *goesOn = more;
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].glyph.empty()) {
      out.push_back(static_cast<char>(cells[i].code));
      continue;
    }
    out += "[" + cells[i].glyph + "]";
    if (cells[i].wide) ++i;
  }
  return out;
}

struct RenderCase {
  std::string line;
  std::size_t left;
  std::string shown;  // 12 cells
  bool goesOn;
};

TEST(RenderLine, TabsRunToTheNextMultipleOfEightAndLeftScrolls) {
  const RenderCase cases[] = {
      {"abc", 0, "abc         ", false},
      {"\tx", 0, "        x   ", false},
      {"abcdefg\tx", 0, "abcdefg x   ", false},
      {"a\tb\tc", 0, "a       b   ", true},
      {"a\tb\tc", 4, "    b       ", true},
      {"a\tb\tc", 9, "       c    ", false},
      {"0123456789ABCDEF", 4, "456789ABCDEF", false},
      {"0123456789ABCDEFG", 4, "456789ABCDEF", true},
      {"short", 20, "            ", false},
  };
  for (const auto& c : cases) {
    bool goesOn = false;
    EXPECT_EQ(Render(c.line, c.left, 12, &goesOn), c.shown) << testing::PrintToString(c.line) << " from " << c.left;
    EXPECT_EQ(goesOn, c.goesOn) << testing::PrintToString(c.line) << " from " << c.left;
  }
  // A tab at column 8 goes to column 16, past a 12-cell row.
  bool goesOn = false;
  EXPECT_EQ(Render("abcdefgh\tx", 0, 12, &goesOn), "abcdefgh    ");
  EXPECT_TRUE(goesOn);
}

TEST(RenderLine, EveryByteButTabIsItsOwnGlyph) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != '\t') all.push_back(static_cast<char>(b));
  const std::string shown = Render(all, 0, all.size());
  EXPECT_EQ(shown, all);
}

TEST(ColumnOf, CountsTabsAsTheirWidth) {
  EXPECT_EQ(ColumnOf("a\tb", 0, Encoding::PcText), 0u);
  EXPECT_EQ(ColumnOf("a\tb", 1, Encoding::PcText), 1u);
  EXPECT_EQ(ColumnOf("a\tb", 2, Encoding::PcText), 8u);
  EXPECT_EQ(ColumnOf("a\tb", 3, Encoding::PcText), 9u);
  EXPECT_EQ(ColumnOf("\t\t", 2, Encoding::PcText), 16u);
}

// UTF-8: the PC's characters as their codes, the others as glyphs, a wide
// one in two cells and blanks where an edge cuts it, marks with their
// character, tab stops counted in cells.
const std::string kWide = "\xE4\xB8\xAD";  // a CJK ideograph
const std::string kStroke = "\xC5\x82";    // l with stroke

TEST(RenderLine, Utf8CharactersTakeTheirCells) {
  const RenderCase cases[] = {
      {"M\xC3\xBCller, Jos\xC3\xA9", 0, "M\x81ller, Jos\x82", false},
      {"Wa" + kStroke + "\xC4\x99sa", 0, "Wa[" + kStroke + "][\xC4\x99]sa      ", false},
      {kWide + kWide + "x", 0, "[" + kWide + "][" + kWide + "]x       ", false},
      {"x" + kWide, 1, "[" + kWide + "]          ", false},
      {"x" + kWide + "y", 2, " y          ", false},            // the left edge cuts the wide one
      {std::string(11, 'a') + kWide, 0, "aaaaaaaaaaa ", true},  // and the right edge
      {kWide + "\tx", 0, "[" + kWide + "]      x   ", false},
      {"e\xCC\x81t\xC3\xA9", 0, "[e\xCC\x81]t\x82         ", false},
      {"a\xE2\x80\x8E"
       "b\xC2\x85"
       "c",
       0,
       "a\xFE"
       "b\xFE"
       "c       ",
       false},                                            // a direction mark, a C1 control
      {"\xCC\x81x", 0, "[ \xCC\x81]x          ", false},  // a mark with no character before it: on a blank
      {"\x01\x1B[2J", 0, "\x01\x1B[2J       ", false},    // the PC's glyphs, never sent as such
  };
  for (const auto& c : cases) {
    bool goesOn = false;
    EXPECT_EQ(Render(c.line, c.left, 12, &goesOn, Encoding::Utf8), c.shown)
        << testing::PrintToString(c.line) << " from " << c.left;
    EXPECT_EQ(goesOn, c.goesOn) << testing::PrintToString(c.line) << " from " << c.left;
  }
  EXPECT_EQ(Render(kWide + kWide, 0, 12, nullptr, Encoding::PcText), kWide + kWide + "      ")
      << "in PC text the same bytes are six characters";
}

TEST(ColumnOf, Utf8CountsCellsOfWholeCharacters) {
  const std::string line = kWide + "e\xCC\x81\tx";  // 0-1, 2, tab to 8, x at 8
  EXPECT_EQ(ColumnOf(line, 3, Encoding::Utf8), 2u);
  EXPECT_EQ(ColumnOf(line, 4, Encoding::Utf8), 2u) << "inside e and its mark";
  EXPECT_EQ(ColumnOf(line, 6, Encoding::Utf8), 3u);
  EXPECT_EQ(ColumnOf(line, 7, Encoding::Utf8), 8u);
  EXPECT_EQ(ColumnOf(line, 8, Encoding::Utf8), 9u);
}

}  // namespace
}  // namespace velt::list
