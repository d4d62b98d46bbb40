// Whole runs of the viewer following a growing file: the test's keyboard
// says when the viewer is woken, as the file's watch would, after the test
// has changed the file.  Cutting a mapped file short can fault, so those
// runs are in a child.
#include <stdio.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

const std::string kFollowing = " Following the end of the file as it grows; any key stops.";

using Change = std::function<void()>;

class ViewerFollow : public ::testing::Test {
 protected:
  // Runs the viewer; at each wait for a key or a change of the file the
  // screen is kept, and the next change is made and wakes it.  Once the
  // changes are made, the keys come.
  std::optional<int> Follow(const std::vector<std::string>& files, const Script& keys, std::vector<Change> changes) {
    std::size_t next = 0;
    run.keyboard.onAwait = [&] {
      seen.push_back(run.video);
      if (next == changes.size()) return false;
      changes[next++]();
      return true;
    };
    return run.Run(files, keys);
  }
  Change Append(const std::string& name, const std::string& bytes) {
    return [this, name, bytes] { std::ofstream(folder.Path(name), std::ios::app) << bytes; };
  }
  static std::string Row(const Video& screen, int row) {
    std::string text = screen.RowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  TempFolder folder;
  ListRun run;
  std::vector<Video> seen;  // the screen at each wait for a key or a change
};

TEST_F(ViewerFollow, TKeepsTheEndInViewAndShowsEachLineAsItIsWritten) {
  const std::string log = folder.Write("log", NumberedLines("log", 30));
  EXPECT_EQ(Follow({log}, {"T", "x", "x", "never"},
                   {Append("log", "log line 31\n"), Append("log", "half a li"), Append("log", "ne\n"),
                    [this] { folder.Write("other", "not the file followed\n"); }}),
            0);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(Row(seen[0], kFirstTextRow), "log line 8");
  EXPECT_EQ(Row(seen[0], kKeyRow - 1), "log line 30");
  EXPECT_EQ(Row(seen[0], kKeyRow), kFollowing);
  EXPECT_EQ(Row(seen[1], kFirstTextRow), "log line 9");
  EXPECT_EQ(Row(seen[1], kKeyRow - 1), "log line 31");
  EXPECT_EQ(Row(seen[2], kKeyRow - 1), "half a li") << "a line as far as it is written";
  EXPECT_EQ(Row(seen[3], kKeyRow - 1), "half a line");
  EXPECT_NE(seen[3].RowText(kStatusRow).find("lines 10-32 of 32"), std::string::npos) << seen[3].RowText(kStatusRow);
  EXPECT_EQ(seen[4].Cells(), seen[3].Cells()) << "another file in the folder changes nothing";
  // The key that stops it does nothing else; the next one leaves.
  EXPECT_SCREEN(run.waits.back(),
                {.area = kKeyRowArea, .text = kKeyRowText, .attrs = kKeyRowAttrs, .legend = kListLegend});
  EXPECT_EQ(run.keyboard.keys.size(), 1u);
  EXPECT_EQ(run.ShortTones(), 0);
}

TEST_F(ViewerFollow, TheOptionFollowsTheFirstFileFromTheStart) {
  run.options.follow = true;
  const std::string log = folder.Write("log", NumberedLines("log", 3));
  EXPECT_EQ(Follow({log, folder.Write("other", "x\n")}, {key::Down, "q"}, {Append("log", "log line 4\n")}), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(Row(seen[0], kKeyRow), kFollowing);
  EXPECT_EQ(Row(seen[1], kFirstTextRow + 3), "log line 4");
  EXPECT_EQ(Row(run.waits.back(), kFirstTextRow), "log line 1") << "Down stopped it and did nothing else";
  EXPECT_EQ(run.ShortTones(), 0);
}

// Cut short, replaced by another file (which is followed then, its own
// lines as they come), removed, and put there again: each said on row 25.
TEST(ViewerFollowChanges, ACutAReplacementAndARemovalAreSaidSo) {
  const std::string seen = InChild([] {
    TempFolder folder;
    const std::string log = folder.Write("log", NumberedLines("log", 30));
    ListRun run;
    std::vector<std::string> screens;
    const std::vector<Change> changes = {
        [&] { (void)::truncate(log.c_str(), 11); },
        [&] {
          folder.Write("log.new", "new line 1\n");
          (void)::rename(folder.Path("log.new").c_str(), log.c_str());
        },
        [&] { std::ofstream(log, std::ios::app) << "new line 2\n"; },
        [&] { (void)::unlink(log.c_str()); },
        [&] { folder.Write("log", "again\n"); },
    };
    std::size_t next = 0;
    run.keyboard.onAwait = [&] {
      std::string screen;
      for (int row : {kStatusRow, kFirstTextRow, kFirstTextRow + 1, kKeyRow}) {
        std::string text = run.video.RowText(row);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        screen += text + (row == kKeyRow ? "\n" : " | ");
      }
      screens.push_back(screen);
      if (next == changes.size()) return false;
      changes[next++]();
      return true;
    };
    if (run.Run({log}, {"T", "x", "x"}) != 0) return std::string("did not leave");
    std::string all;
    for (const std::string& screen : screens) all += screen.substr(screen.find(" file 1 of 1") + 1);
    return all;
  });
  const std::string any = "; any key stops.\n";
  EXPECT_EQ(
      seen,
      "file 1 of 1   lines 8-30 of 30 | log line 8 | log line 9 | " + kFollowing +
          "\n"
          "file 1 of 1   lines 1-1 of 1 | log line 1 |  |  The file was cut short; following its end" +
          any + "file 1 of 1   lines 1-1 of 1 | new line 1 |  |  The file was replaced; following the new one" + any +
          "file 1 of 1   lines 1-2 of 2 | new line 1 | new line 2 |  The file was replaced; following the new one" +
          any +
          "file 1 of 1   lines 1-2 of 2 | new line 1 | new line 2 |  The file was removed; following what is left of "
          "it" +
          any + "file 1 of 1   lines 1-1 of 1 | again |  |  The file was replaced; following the new one" + any);
}

// A file that is not there yet is followed once it comes.
TEST_F(ViewerFollow, AFileThatComesLaterIsFollowedWhenItComes) {
  run.options.follow = true;
  EXPECT_EQ(Follow({folder.Path("later")}, {"x", "x"}, {[this] { folder.Write("later", "at last\n"); }}), 1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].RowText(kStatusRow).find("cannot be read"), std::string::npos);
  EXPECT_EQ(Row(seen[1], kFirstTextRow), "at last");
  EXPECT_EQ(Row(seen[1], kKeyRow), " The file is there now; following it; any key stops.");
}

}  // namespace
}  // namespace velt::list::test
