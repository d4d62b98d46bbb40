// Whole runs of the viewer: F finds a string, F1 shows the help window.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

class ViewerFind : public ::testing::Test {
 protected:
  void SetUp() override {
    files = {folder.Write("A", NumberedLines("A", 50)), folder.Write("B", NumberedLines("B", 30)),
             folder.Write("C", "first\n\tTabbed Needle here\nlast\n")};
  }
  static std::string Top(const Video& screen) { return screen.Text(kFirstTextRow, 1, 12); }
  std::vector<std::string> Find(const std::string& text) { return Join({{"F"}, Keys(text), {key::Enter}}); }

  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

TEST_F(ViewerFind, FindsWithoutRegardToCaseAndMarksTheMatch) {
  ASSERT_FALSE(run.Run(files, Find("LINE 2")));
  const Video& prompt = run.waits.at(7);  // "F" and six characters typed
  EXPECT_EQ(prompt.Text(kKeyRow, 1, 14), " Find: LINE 2 ");
  EXPECT_EQ(prompt.CursorRow(), kKeyRow);
  EXPECT_EQ(prompt.CursorCol(), 14);
  const Video& found = run.waits.back();
  EXPECT_EQ(Top(found), "A line 2    ");
  for (int col = 3; col <= 8; ++col) EXPECT_EQ(found.AttrAt(kFirstTextRow, col), kMatchAttr) << col;
  EXPECT_EQ(found.AttrAt(kFirstTextRow, 2), kTextAttr);
  EXPECT_EQ(found.AttrAt(kFirstTextRow, 9), kTextAttr);
  EXPECT_EQ(found.AttrAt(kFirstTextRow + 1, 3), kTextAttr);  // "A line 3": no match there
  EXPECT_NE(found.RowText(kKeyRow).find("F1 Help"), std::string::npos);
}

TEST_F(ViewerFind, FThenEnterFindsTheNextMatchOnIntoTheNextFiles) {
  ASSERT_FALSE(run.Run(files, Join({Find("line 2"), {"F", key::Enter}, {"f", key::Enter},
                                    Find("b line 7"), Find("needle")})));
  std::vector<std::string> tops;
  for (const Video& screen : run.waits)
    if (screen.Text(kKeyRow, 1, 7) != " Find: ") tops.push_back(Top(screen));
  ASSERT_EQ(tops.size(), 6u);
  EXPECT_EQ(tops[1], "A line 2    ");
  EXPECT_EQ(tops[2], "A line 20   ");
  EXPECT_EQ(tops[3], "A line 21   ");
  EXPECT_EQ(tops[4], "B line 7    ");
  EXPECT_NE(run.waits.back().RowText(kStatusRow).find("file 3 of 3"), std::string::npos);
  // The line with the match goes to the top, the tab expanded.
  EXPECT_EQ(run.waits.back().Text(kFirstTextRow, 1, 20), "        Tabbed Needl");
  EXPECT_EQ(run.waits.back().AttrAt(kFirstTextRow, 16), kMatchAttr);
  EXPECT_EQ(run.waits.back().AttrAt(kFirstTextRow, 15), kTextAttr);
  EXPECT_EQ(run.ShortTones(), 0);
}

TEST_F(ViewerFind, SearchStartsAtTheTopLineShownAndDoesNotGoBack) {
  ASSERT_FALSE(run.Run(files, Join({{key::PgDn}, Find("a line 24"), Find("a line 3")})));
  EXPECT_EQ(Top(run.waits.at(12)), "A line 24   ");  // the top line itself counts
  EXPECT_EQ(Top(run.waits.back()), "A line 30   ");  // onwards from there, not back to line 3
}

TEST_F(ViewerFind, NotFoundSaysSoAndLeavesTheViewAsItWas) {
  ASSERT_EQ(run.Run(files, Join({{key::PgDn}, Find("a line 1 "), {key::Down}, {"x"}})), 0);
  const auto& w = run.waits;
  const Video& before = w.at(1);
  const Video& after = w.at(w.size() - 2);
  EXPECT_EQ(after.Text(kKeyRow, 1, 22), " \"a line 1 \" not found");
  for (int row = kStatusRow; row < kKeyRow; ++row) EXPECT_EQ(after.RowText(row), before.RowText(row)) << row;
  // The next key is taken as usual and the key row comes back.
  EXPECT_EQ(Top(w.back()), "A line 25   ");
  EXPECT_NE(w.back().RowText(kKeyRow).find("F1 Help"), std::string::npos);
}

TEST_F(ViewerFind, EscAndEmptyStringAskNothingAndBackspaceEdits) {
  ASSERT_FALSE(run.Run(files, Join({{"F", "q", key::Esc}, {"F", key::Enter},
                                    {"F", "b", "z", key::Backspace, " ", "l", "i", "n", "e", " ", "3",
                                     key::Backspace, "9", key::Enter}})));
  EXPECT_EQ(run.waits.at(3).Cells(), run.waits.at(0).Cells());
  EXPECT_EQ(run.waits.at(5).Cells(), run.waits.at(0).Cells());
  EXPECT_EQ(Top(run.waits.back()), "B line 9    ");
}

TEST_F(ViewerFind, OfferedStringIsReplacedByTyping) {
  ASSERT_FALSE(run.Run(files, Join({Find("line 4"), Find("b line 3")})));
  EXPECT_EQ(Top(run.waits.back()), "B line 3    ");
}

TEST_F(ViewerFind, HelpWindowIsFramedWithAShadowAndClosingRestoresTheScreen) {
  ASSERT_FALSE(run.Run(files, {key::PgDn, key::F1, key::PgDn, key::Down}));
  const auto& w = run.waits;
  const Video& help = w.at(2);
  EXPECT_EQ(help.CharAt(5, 10), 218);
  EXPECT_EQ(help.CharAt(5, 71), 191);
  EXPECT_EQ(help.CharAt(18, 10), 192);
  EXPECT_EQ(help.CharAt(18, 71), 217);
  EXPECT_NE(help.RowText(5).find(" LIST Help "), std::string::npos);
  EXPECT_EQ(help.AttrAt(6, 8), 0);   // shadow left of the window
  EXPECT_EQ(help.AttrAt(19, 8), 0);  // and below it
  EXPECT_EQ(help.AttrAt(7, 11), kHelpAttr);
  std::string all;
  for (int row = 6; row < 18; ++row) all += help.RowText(row);
  for (const char* word : {"PgDn", "PgUp", "Home, End", "Left, Right", "F1", "X or ESC", "find a string"})
    EXPECT_NE(all.find(word), std::string::npos) << word;
  // The key that closes the window does nothing else.
  EXPECT_EQ(w.at(3).Cells(), w.at(1).Cells());
  EXPECT_EQ(Top(w.at(4)), "A line 25   ");
  EXPECT_EQ(run.windows.Count(), 0);
  EXPECT_EQ(run.ShortTones(), 0);
}

}  // namespace
}  // namespace velt::list::test
