#include "line_render.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::list {
namespace {

std::string Render(std::string_view line, std::size_t left, std::size_t width, bool* goesOn = nullptr) {
  std::string out(width, '#');
  const bool more = RenderLine(line, left, std::span(reinterpret_cast<unsigned char*>(out.data()), out.size()));
  if (goesOn) *goesOn = more;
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
  EXPECT_EQ(ColumnOf("a\tb", 0), 0u);
  EXPECT_EQ(ColumnOf("a\tb", 1), 1u);
  EXPECT_EQ(ColumnOf("a\tb", 2), 8u);
  EXPECT_EQ(ColumnOf("a\tb", 3), 9u);
  EXPECT_EQ(ColumnOf("\t\t", 2), 16u);
}

}  // namespace
}  // namespace velt::list
