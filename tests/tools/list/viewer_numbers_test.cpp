// Whole runs of the viewer with line numbers: -N or L shows them in a
// column at the left, in the file's own numbers, and the text moves over.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

class ViewerNumbers : public ::testing::Test {
 protected:
  void SetUp() override { files = {folder.Write("A", NumberedLines("A", 50))}; }
  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

TEST_F(ViewerNumbers, TheOptionShowsThemInAColumnOfTheirOwn) {
  run.options.lineNumbers = true;
  ASSERT_FALSE(run.Run(files, {}));
  // At least three digits and a blank, before the text.
  EXPECT_SCREEN(run.video, {.area = {kFirstTextRow, 1, 3, 14},
                            .text = R"(
  1 A line 1
  2 A line 2
  3 A line 3
)",
                            .attrs = R"(
nnnn..........
nnnn..........
nnnn..........
)",
                            .legend = kListLegend});
  EXPECT_EQ(run.video.Text(kKeyRow - 1, 1, 13), " 23 A line 23");
}

// L and l show and hide them; with them the numbers are the file's own,
// wherever the view goes.
TEST_F(ViewerNumbers, LShowsAndHidesThemAndTheyGoWithTheView) {
  ASSERT_FALSE(run.Run(files, {"L", "2", "5", "g", key::End, "l", "L"}));
  const auto& w = run.waits;
  EXPECT_EQ(w.at(0).Text(kFirstTextRow, 1, 8), "A line 1");
  EXPECT_EQ(w.at(1).Text(kFirstTextRow, 1, 12), "  1 A line 1");
  EXPECT_EQ(w.at(4).Text(kFirstTextRow, 1, 13), " 25 A line 25");
  EXPECT_EQ(w.at(5).Text(kFirstTextRow, 1, 13), " 28 A line 28");
  EXPECT_EQ(w.at(5).Text(kKeyRow - 1, 1, 13), " 50 A line 50");
  EXPECT_EQ(w.at(6).Text(kFirstTextRow, 1, 9), "A line 28");
  EXPECT_EQ(w.at(6).AttrAt(kFirstTextRow, 1), kTextAttr);
  EXPECT_EQ(w.at(7).Text(kFirstTextRow, 1, 13), " 28 A line 28");
  EXPECT_EQ(run.ShortTones(), 0);
}

// The column is as wide as the last line's number; the text has the rest
// of the row, and Right counts columns of the text.
TEST_F(ViewerNumbers, TheColumnIsAsWideAsTheLastNumberAndTheTextHasTheRest) {
  std::string text;
  for (int k = 1; k <= 12345; ++k) text += std::string(k == 1 ? 100 : 0, 'x') + "line " + std::to_string(k) + "\n";
  run.options.lineNumbers = true;
  ASSERT_FALSE(run.Run({folder.Write("wide", text)}, {key::Right, key::End}));
  const auto& w = run.waits;
  EXPECT_EQ(w.at(0).Text(kFirstTextRow, 1, 8), "    1 xx");
  EXPECT_EQ(w.at(0).Text(kFirstTextRow, 80, 1), "x") << "74 cells of text";
  EXPECT_EQ(w.at(0).Text(kFirstTextRow + 1, 1, 12), "    2 line 2");
  EXPECT_NE(w.at(1).RowText(kStatusRow).find("columns 9-82"), std::string::npos) << w.at(1).RowText(kStatusRow);
  EXPECT_EQ(w.at(2).Text(kKeyRow - 1, 1, 6), "12345 ");
}

// In a file not yet counted, End shows the last page at once and its
// numbers once the lines are counted, as the status line does.
TEST_F(ViewerNumbers, ABigFilesLastPageComesFirstAndItsNumbersWhenCounted) {
  const std::string big = folder.Write("big", NumberedLines("big", 300000));
  run.options.lineNumbers = true;
  ASSERT_FALSE(run.Run({big}, {key::End}));
  const std::vector<Video> shows = run.ShowsAfterKey(0);
  ASSERT_GE(shows.size(), 2u);
  EXPECT_NE(shows.front().RowText(kStatusRow).find("counting lines... "), std::string::npos);
  EXPECT_EQ(shows.front().Text(kKeyRow - 1, 1, 22), "       big line 300000") << "no number yet";
  EXPECT_EQ(shows.front().AttrAt(kKeyRow - 1, 1), kNumberAttr);
  EXPECT_EQ(shows.back().Text(kKeyRow - 1, 1, 22), "300000 big line 300000");
  EXPECT_EQ(shows.back().Text(kFirstTextRow, 1, 22), "299978 big line 299978");
}

// A line asked for in a file not yet counted is counted to, and no further.
TEST_F(ViewerNumbers, GoingToALineCountsOnlyAsFarAsThatLine) {
  const std::string text = NumberedLines("big", 300000);
  ASSERT_FALSE(run.Run({folder.Write("big", text)}, {"2", "5", "0", "0", "0", "0", "g"}));
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 16), "big line 250000 ");
  const std::string status = run.video.RowText(kStatusRow);
  EXPECT_NE(status.find("lines 250000-250022 "), std::string::npos) << status;
  EXPECT_EQ(status.find("of 300000"), std::string::npos) << "not counted to the end: " << status;
  EXPECT_GT(run.viewer->CountedBytes(), text.find("big line 250000"));
  EXPECT_LT(run.viewer->CountedBytes(), text.find("big line 250000") + 2 * LineIndex::kStretchBytes);
}

}  // namespace
}  // namespace velt::list::test
