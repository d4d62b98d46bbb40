#include "line_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velt::list {
namespace {

struct LinesCase {
  std::string text;
  std::vector<std::string> lines;
};

TEST(LineIndex, SplitsLinesAndHidesOnlyTheCrBeforeLf) {
  const LinesCase cases[] = {
      {"", {}},
      {"\n", {""}},
      {"one", {"one"}},  // one line without an ending
      {"one\ntwo\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\n", {"a\rb"}},  // a lone CR is shown
      {"a\r", {"a\r"}},      // so is a CR at the very end
      {"\r\n\r\n", {"", ""}},
      {"a\n\n\nb", {"a", "", "", "b"}},
      {std::string("z\0y\n", 4), {std::string("z\0y", 3)}},
  };
  for (const auto& c : cases) {
    LineIndex index(c.text);
    ASSERT_EQ(index.LineCount(), c.lines.size()) << testing::PrintToString(c.text);
    for (std::size_t n = 0; n < c.lines.size(); ++n)
      EXPECT_EQ(index.Line(n), c.lines[n]) << testing::PrintToString(c.text) << " line " << n;
    EXPECT_FALSE(index.HasLine(c.lines.size()));
  }
}

TEST(LineIndex, LineAtFindsTheLineOfEveryByte) {
  const std::string text = "ab\r\ncd\n\nefg";
  LineIndex index(text);
  const std::size_t expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 3, 3, 3};
  for (std::size_t offset = 0; offset < text.size(); ++offset)
    EXPECT_EQ(index.LineAt(offset), expected[offset]) << "offset " << offset;
  EXPECT_EQ(index.LineStart(3), 8u);
}

TEST(LineIndex, IndexesOnlyAsFarAsAsked) {
  std::string text;
  for (int k = 0; k < 200000; ++k) text += "record " + std::to_string(k) + "\n";
  LineIndex index(text);
  ASSERT_TRUE(index.HasLine(22));
  EXPECT_FALSE(index.Complete());
  EXPECT_EQ(index.Line(22), "record 22");
  EXPECT_EQ(index.Line(150000), "record 150000");
  EXPECT_FALSE(index.Complete());
  EXPECT_EQ(index.LineCount(), 200000u);
  EXPECT_TRUE(index.Complete());
}

TEST(LineIndex, LongLineAcrossManyScansStaysOneLine) {
  const std::string text = std::string(300000, 'x') + "\nshort";
  LineIndex index(text);
  EXPECT_EQ(index.Line(0).size(), 300000u);
  EXPECT_EQ(index.Line(1), "short");
  EXPECT_EQ(index.LineAt(299999), 0u);
  EXPECT_EQ(index.LineAt(300001), 1u);
}

}  // namespace
}  // namespace velt::list
