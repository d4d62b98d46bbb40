#include "line_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velt::list {
namespace {

constexpr std::size_t npos = LineIndex::npos;

// Every line start from the top, by Next.
std::vector<std::size_t> StartsDown(const LineIndex& index) {
  std::vector<std::size_t> starts;
  for (std::size_t s = index.text().empty() ? npos : 0; s != npos; s = index.Next(s)) starts.push_back(s);
  return starts;
}

// Every line start from the last, by Previous.
std::vector<std::size_t> StartsUp(const LineIndex& index) {
  std::vector<std::size_t> starts;
  std::size_t s = index.LastStart();
  if (s == npos) return starts;
  for (;; s = index.Previous(s)) {
    starts.insert(starts.begin(), s);
    if (s == 0) return starts;
  }
}

void CountAll(LineIndex& index) {
  while (!index.Complete()) index.CountFurther(index.text().size());
}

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
    const std::vector<std::size_t> starts = StartsDown(index);
    ASSERT_EQ(starts.size(), c.lines.size()) << testing::PrintToString(c.text);
    EXPECT_EQ(StartsUp(index), starts) << testing::PrintToString(c.text);
    for (std::size_t n = 0; n < c.lines.size(); ++n)
      EXPECT_EQ(index.Line(starts[n]), c.lines[n]) << testing::PrintToString(c.text) << " line " << n;
    CountAll(index);
    EXPECT_EQ(index.Count(), c.lines.size()) << testing::PrintToString(c.text);
  }
}

TEST(LineIndex, StartOfFindsTheLineOfEveryByte) {
  const std::string text = "ab\r\ncd\n\nefg";
  LineIndex index(text);
  const std::size_t start[] = {0, 0, 0, 0, 4, 4, 4, 7, 8, 8, 8};
  const std::size_t number[] = {0, 0, 0, 0, 1, 1, 1, 2, 3, 3, 3};
  CountAll(index);
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    EXPECT_EQ(index.StartOf(offset), start[offset]) << "offset " << offset;
    EXPECT_EQ(index.Number(index.StartOf(offset)), number[offset]) << "offset " << offset;
  }
}

// Numbers come from the counts kept at block starts and the feeds counted
// after them: lines that start right at a block's start, or end on its last
// byte, are numbered like the others.
TEST(LineIndex, NumbersEveryLineAcrossBlocks) {
  std::mt19937 random(3);
  std::string text;
  while (text.size() < 3 * LineIndex::kBlockBytes) {
    text += std::string(random() % 90, 'x');
    text += '\n';
    // Now and then a line that starts on a block's first byte.
    const std::size_t toBlock = LineIndex::kBlockBytes - text.size() % LineIndex::kBlockBytes;
    if (random() % 200 == 0 && toBlock > 1) text += std::string(toBlock - 1, 'y') + "\n";
  }
  text += "last without an ending";
  LineIndex index(text);
  CountAll(index);
  const std::vector<std::size_t> starts = StartsDown(index);
  for (std::size_t n = 0; n < starts.size(); ++n) ASSERT_EQ(index.Number(starts[n]), n) << "start " << starts[n];
  EXPECT_EQ(index.Count(), starts.size());
}

TEST(LineIndex, CountsOnlyAsFarAsAskedAStretchAtATime) {
  std::string text;
  for (int k = 0; k < 200000; ++k) text += "record " + std::to_string(k) + std::string(20, '.') + "\n";
  LineIndex index(text);
  std::size_t start = 0;
  for (int k = 0; k < 150000; ++k) start = index.Next(start);
  EXPECT_EQ(index.Line(start), "record 150000" + std::string(20, '.'));  // found without counting
  EXPECT_FALSE(index.Number(start));
  EXPECT_EQ(index.Number(0), 0u);

  const auto [from, to] = index.CountFurther(100);  // a block covers it
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, LineIndex::kBlockBytes);
  EXPECT_EQ(index.Number(index.Next(0)), 1u);
  EXPECT_FALSE(index.Count());

  const auto [again, far] = index.CountFurther(text.size());  // no more than a stretch
  EXPECT_EQ(again, LineIndex::kBlockBytes);
  EXPECT_EQ(far, again + LineIndex::kStretchBytes);
  EXPECT_FALSE(index.Number(start));
  CountAll(index);
  EXPECT_EQ(index.Number(start), 150000u);
  EXPECT_EQ(index.Count(), 200000u);
  const auto [end, nothing] = index.CountFurther(text.size());
  EXPECT_EQ(end, nothing);
}

// Every line's start by its number, across blocks and at a block's very
// start, once counted; a number past the last line has none; before the
// count comes that far, nothing is known.
TEST(LineIndex, StartOfLineFindsEveryLineByItsNumber) {
  std::mt19937 random(4);
  for (const char* last : {"", "last without an ending"}) {
    std::string text;
    while (text.size() < 3 * LineIndex::kBlockBytes) {
      text += std::string(random() % 90, 'x') + "\n";
      const std::size_t toBlock = LineIndex::kBlockBytes - text.size() % LineIndex::kBlockBytes;
      if (random() % 200 == 0 && toBlock > 1) text += std::string(toBlock - 1, 'y') + "\n";
    }
    text += last;
    LineIndex index(text);
    const std::vector<std::size_t> starts = StartsDown(index);
    EXPECT_EQ(index.StartOfLine(0), 0u);
    EXPECT_FALSE(index.StartOfLine(starts.size() - 1));  // nothing counted yet
    CountAll(index);
    for (std::size_t n = 0; n < starts.size(); ++n) ASSERT_EQ(index.StartOfLine(n), starts[n]) << "line " << n;
    EXPECT_EQ(index.StartOfLine(starts.size()), npos) << *last;
    EXPECT_EQ(index.StartOfLine(starts.size() + 1000), npos);
  }
  LineIndex empty("");
  EXPECT_EQ(empty.StartOfLine(0), npos);
  EXPECT_EQ(empty.StartOfLine(1), npos);
}

// Counting as far as a line goes only that far: the lines of the first
// stretches are found while the rest of the text is not counted.
TEST(LineIndex, StartOfLineIsKnownOnceCountedThatFar) {
  std::string text;
  for (int k = 0; k < 200000; ++k) text += "record " + std::to_string(k) + std::string(20, '.') + "\n";
  LineIndex index(text);
  index.CountFurther(text.size());
  const std::optional<std::size_t> start = index.StartOfLine(1000);
  ASSERT_TRUE(start);
  EXPECT_EQ(index.Line(*start), "record 1000" + std::string(20, '.'));
  EXPECT_FALSE(index.StartOfLine(199999));
  EXPECT_FALSE(index.Complete());
}

// A text that grows keeps what was counted: its whole blocks, not the short
// last one, whose end was the text's.
TEST(LineIndex, GrowingKeepsTheCountedBlocks) {
  std::string text;
  for (int k = 0; k < 20000; ++k) text += "line " + std::to_string(k) + "\n";
  const std::size_t before = text.size();
  LineIndex index(std::string_view(text).substr(0, before - 3));  // cut inside the last line
  CountAll(index);
  EXPECT_EQ(index.Count(), 20000u);
  text += "line 20000\nline 20001";
  index.Grow(text);
  EXPECT_FALSE(index.Complete());
  EXPECT_EQ(index.Counted(), (before - 3) / LineIndex::kBlockBytes * LineIndex::kBlockBytes);
  CountAll(index);
  EXPECT_EQ(index.Count(), 20002u);
  EXPECT_EQ(index.Line(*index.StartOfLine(20001)), "line 20001");
  EXPECT_EQ(index.Number(*index.StartOfLine(19999)), 19999u);
}

TEST(LineIndex, LongLineAcrossManyBlocksStaysOneLine) {
  const std::string text = std::string(300000, 'x') + "\nshort";
  LineIndex index(text);
  EXPECT_EQ(index.Line(0).size(), 300000u);
  EXPECT_EQ(index.Next(0), 300001u);
  EXPECT_EQ(index.Line(300001), "short");
  EXPECT_EQ(index.Next(300001), npos);
  EXPECT_EQ(index.StartOf(299999), 0u);
  EXPECT_EQ(index.StartOf(300000), 0u);  // its line feed
  EXPECT_EQ(index.StartOf(300001), 300001u);
  EXPECT_EQ(index.Previous(300001), 0u);
  EXPECT_EQ(index.LastStart(), 300001u);
}

}  // namespace
}  // namespace velt::list
