// Whole runs of the viewer on files of many megabytes, where the line
// numbers are counted only when there is time: keys typed ahead leave no
// time, so the screens before them have not counted yet; once the script
// has no key left, there is time.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

constexpr int kLines = 300000;  // about 5 MB: more than is counted before a screen is drawn

class ViewerLazyIndex : public ::testing::Test {
 protected:
  void SetUp() override { big = folder.Write("big", NumberedLines("big", kLines)); }

  // Runs `script` with all its keys typed before they are asked for.
  void RunTypedAhead(const Script& script) {
    run.keyboard.oneByOne = false;
    ASSERT_FALSE(run.Run({big}, script));
  }
  static std::string Status(const Video& screen) { return screen.RowText(kStatusRow); }
  static std::string Text(const Video& screen) {
    std::string rows;
    for (int row = kFirstTextRow; row < kKeyRow; ++row) rows += screen.RowText(row) + "\n";
    return rows;
  }
  static Script Find(const std::string& text) { return Join({{"F"}, Keys(text), {key::Enter}}); }

  TempFolder folder;
  std::string big;
  ListRun run;
};

TEST_F(ViewerLazyIndex, EndShowsTheLastPageBeforeTheLinesAreCounted) {
  RunTypedAhead({key::End, key::Up});
  const auto& w = run.waits;
  ASSERT_EQ(w.size(), 3u);
  EXPECT_NE(Status(w[1]).find("file 1 of 1   counting lines... "), std::string::npos) << Status(w[1]);
  EXPECT_EQ(w[1].Text(kFirstTextRow, 1, 16), "big line 299978 ");
  EXPECT_EQ(w[1].Text(kKeyRow - 1, 1, 16), "big line 300000 ");

  // The same last page as when the lines are counted first.
  ListRun counted;
  ASSERT_FALSE(counted.Run({big}, {key::End}));
  EXPECT_EQ(Text(counted.waits.at(1)), Text(w[1]));
  EXPECT_NE(Status(counted.waits.at(1)).find("lines 299978-300000 of 300000 "), std::string::npos)
      << Status(counted.waits.at(1));

  // Once there is time the numbers are filled in, and they are right.
  EXPECT_NE(Status(w[2]).find("lines 299977-299999 of 300000 "), std::string::npos) << Status(w[2]);
  EXPECT_EQ(w[2].Text(kFirstTextRow, 1, 16), "big line 299977 ");
}

// Even with no key to come, the last page is shown before the counting,
// and again when the numbers are in.
TEST_F(ViewerLazyIndex, EndIsShownAtOnceAndTheNumbersWhenCounted) {
  ASSERT_FALSE(run.Run({big}, {key::End}));
  const std::vector<Video> shows = run.ShowsAfterKey(0);
  ASSERT_GE(shows.size(), 2u);
  EXPECT_NE(Status(shows.front()).find("counting lines... "), std::string::npos) << Status(shows.front());
  EXPECT_EQ(Text(shows.front()), Text(run.waits.at(1)));
  EXPECT_NE(Status(shows.back()).find("lines 299978-300000 of 300000 "), std::string::npos) << Status(shows.back());
}

TEST_F(ViewerLazyIndex, AFindBeyondTheCountedLinesLandsOnItsLine) {
  const Script find = Find("BIG LINE 250000");
  RunTypedAhead(Join({find, {key::Down}}));
  const auto& w = run.waits;
  const Video& found = w.at(find.size());  // before Down, nothing counted yet
  EXPECT_EQ(found.Text(kFirstTextRow, 1, 16), "big line 250000 ");
  EXPECT_EQ(found.AttrAt(kFirstTextRow, 1), kMatchAttr);
  EXPECT_NE(Status(found).find("counting lines... "), std::string::npos) << Status(found);
  const Video& down = w.at(find.size() + 1);  // counted once no key was left
  EXPECT_NE(Status(down).find("lines 250001-250023 "), std::string::npos) << Status(down);
  EXPECT_EQ(down.Text(kFirstTextRow, 1, 16), "big line 250001 ");
}

TEST_F(ViewerLazyIndex, TheFirstPageOfABigFileIsNumberedAtOnce) {
  RunTypedAhead({key::PgDn, key::PgDn});
  for (std::size_t i : {0u, 1u, 2u}) EXPECT_EQ(Status(run.waits.at(i)).find("counting"), std::string::npos) << i;
  EXPECT_NE(Status(run.waits[2]).find("lines 47-69 "), std::string::npos) << Status(run.waits[2]);
}

// A search long enough to look for keys between its steps.
class ViewerLongSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string filler = NumberedLines("filler", 300000);
    std::string text;
    while (text.size() < (40u << 20)) text += filler;
    files = {folder.Write("long", text + "the needle\n" + NumberedLines("record", 1000))};
  }
  static Script Find(const std::string& text) { return Join({{"F"}, Keys(text), {key::Enter}}); }

  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

TEST_F(ViewerLongSearch, EscStopsItAndLeavesTheViewAsItWas) {
  const Script find = Find("needle");
  run.keyboard.oneByOne = false;  // ESC comes while it searches
  ASSERT_EQ(run.Run(files, Join({{key::PgDn}, find, {key::Esc, "x"}})), 0);
  const Video& after = run.waits.back();
  const std::string stopped = " Search for \"needle\" stopped";
  EXPECT_EQ(after.Text(kKeyRow, 1, static_cast<int>(stopped.size())), stopped);
  EXPECT_EQ(after.Text(kFirstTextRow, 1, 16), "filler line 24  ");  // where it stood
  EXPECT_TRUE(run.keyboard.keys.empty());                           // "x" left, not the ESC
}

TEST_F(ViewerLongSearch, KeysTypedWhileItSearchesWaitTillItEnds) {
  const Script find = Find("needle");
  run.keyboard.oneByOne = false;
  ASSERT_FALSE(run.Run(files, Join({find, {key::Down}})));
  const auto& w = run.waits;
  ASSERT_EQ(w.size(), find.size() + 2);
  const std::string searching = " Searching for \"needle\" ...";
  EXPECT_EQ(w[find.size()].Text(kKeyRow, 1, static_cast<int>(searching.size())), searching);  // Down read then
  const Video& after = w[find.size() + 1];  // Down went after the match
  EXPECT_EQ(after.Text(kFirstTextRow, 1, 16), "record line 1   ");
  EXPECT_EQ(run.ShortTones(), 0);
}

// A paste that holds an ESC does not stop the search: it is dropped with
// the short tone, as wherever the viewer waits; a turn of the wheel then
// scrolls on from the match.
TEST_F(ViewerLongSearch, APasteWhileItSearchesIsDroppedAndTheWheelWaitsTillItEnds) {
  run.keyboard.oneByOne = false;
  ASSERT_FALSE(run.Run(files, Inputs(Find("needle")) + Inputs{Paste("\x1b"), Mouse(MouseButton::WheelDown, 5, 5)}));
  EXPECT_EQ(run.ShortTones(), 1);
  EXPECT_EQ(run.waits.back().Text(kFirstTextRow, 1, 16), "record line 3   ");
}

// A backward search as long, from the end to a needle at the top.
class ViewerLongBackwardSearch : public ViewerLongSearch {
 protected:
  void SetUp() override {
    const std::string filler = NumberedLines("filler", 300000);
    std::string text = "the needle\n";
    while (text.size() < (40u << 20)) text += filler;
    files = {folder.Write("long", text)};
  }
  static Script FindBack(const std::string& text) { return Join({{"?"}, Keys(text), {key::Enter}}); }
};

TEST_F(ViewerLongBackwardSearch, EscStopsItAndLeavesTheViewAsItWas) {
  run.keyboard.oneByOne = false;
  ASSERT_EQ(run.Run(files, Join({{key::End}, FindBack("needle"), {key::Esc, "x"}})), 0);
  const Video& after = run.waits.back();
  const std::string stopped = " Search for \"needle\" stopped";
  EXPECT_EQ(after.Text(kKeyRow, 1, static_cast<int>(stopped.size())), stopped);
  EXPECT_EQ(after.Text(kKeyRow - 1, 1, 20), "filler line 300000  ") << "the last page, where it stood";
  EXPECT_TRUE(run.keyboard.keys.empty());
}

TEST_F(ViewerLongBackwardSearch, KeysTypedWhileItSearchesWaitTillItEnds) {
  run.keyboard.oneByOne = false;
  ASSERT_FALSE(run.Run(files, Join({{key::End}, FindBack("needle"), {key::Down}})));
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 16), "filler line 1   ");  // Down went after the match
  EXPECT_EQ(run.ShortTones(), 0);
}

}  // namespace
}  // namespace velt::list::test
