// Whole runs of the viewer: paging, lines, sideways, leaving, unused keys.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Drives the viewer with scripts of keys over files of 50, 30 and 5 lines and checks the screen it
// shows at each wait. waits[0] is the screen before the first key and waits[i] the one after key
// i, so a script of n keys that does not leave gives n + 1 screens. Top and Status pick out the
// rows that tell where the view stands, and the count of short tones tells which keys were
// refused.
class ViewerPaging : public ::testing::Test {
 protected:
  void SetUp() override {
    files = {folder.Write("A", NumberedLines("A", 50)), folder.Write("B", NumberedLines("B", 30)),
             folder.Write("C", NumberedLines("C", 5))};
  }
  static std::string Top(const Video& screen) { return screen.Text(kFirstTextRow, 1, 12); }
  static std::string Status(const Video& screen) { return screen.RowText(kStatusRow); }

  // Members are destroyed in reverse order, so the folder outlives the run that shows its files.
  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

// The file's name and place on the status row, its first lines, the keys on
// the last row.
TEST_F(ViewerPaging, FirstScreenShowsStatusLinesAndKeys) {
  ASSERT_FALSE(run.Run(files, {}));
  const Video& screen = run.waits.at(0);
  // Searched for and not compared at a fixed place, since the path depends on the temporary
  // folder.
  EXPECT_NE(Status(screen).find(" " + files[0] + " "), std::string::npos) << Status(screen);
  // Only the right half, columns 41 to 80, as the name to the left of it varies.
  EXPECT_SCREEN(screen, {.area = {kStatusRow, 41, 1, 40}, .text = "         file 1 of 3   lines 1-23 of 50"});
  EXPECT_SCREEN(screen, {.area = {kFirstTextRow, 1, kTextRows, 80}, .text = R"(
A line 1
A line 2
A line 3
A line 4
A line 5
A line 6
A line 7
A line 8
A line 9
A line 10
A line 11
A line 12
A line 13
A line 14
A line 15
A line 16
A line 17
A line 18
A line 19
A line 20
A line 21
A line 22
A line 23
)"});
  EXPECT_SCREEN(screen, {.area = kKeyRowArea, .text = kKeyRowText, .attrs = kKeyRowAttrs, .legend = kListLegend});
  EXPECT_SCREEN(screen, {.area = {kStatusRow, 1, 1 + kTextRows, 80},
                         .attrs = R"(
ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
)",
                         .legend = kListLegend});
}

TEST_F(ViewerPaging, PgDnGoesOnIntoTheNextFileAndPgUpComesBackToTheLastPage) {
  ASSERT_FALSE(run.Run(files, {key::PgDn, key::PgDn, key::PgDn, key::PgUp, key::PgUp, key::PgDn, key::PgDn}));
  const auto& w = run.waits;
  ASSERT_EQ(w.size(), 8u);
  EXPECT_EQ(Top(w[1]), "A line 24   ");
  EXPECT_EQ(Top(w[2]), "A line 47   ");
  EXPECT_EQ(w[2].Text(5, 1, 9), "A line 50");
  EXPECT_EQ(w[2].Text(6, 1, 9), "         ");  // the last page ends with the file
  EXPECT_NE(Status(w[2]).find("lines 47-50 of 50"), std::string::npos) << Status(w[2]);
  EXPECT_EQ(Top(w[3]), "B line 1    ");
  EXPECT_NE(Status(w[3]).find(files[1]), std::string::npos);
  EXPECT_NE(Status(w[3]).find("file 2 of 3   lines 1-23 of 30"), std::string::npos) << Status(w[3]);
  // Back from the first page of B: the last page of A, ending with its last line.
  EXPECT_EQ(Top(w[4]), "A line 28   ");
  EXPECT_EQ(w[4].Text(24, 1, 9), "A line 50");
  EXPECT_NE(Status(w[4]).find("file 1 of 3   lines 28-50 of 50"), std::string::npos) << Status(w[4]);
  EXPECT_EQ(Top(w[5]), "A line 5    ");
  EXPECT_EQ(Top(w[6]), "A line 28   ");
  EXPECT_EQ(Top(w[7]), "B line 1    ");
  // Crossing from one file into another, either way, is no refusal and makes no sound.
  EXPECT_EQ(run.ShortTones(), 0);
}

TEST_F(ViewerPaging, NoFileBeforeTheFirstOrAfterTheLastGivesTheShortTone) {
  ASSERT_FALSE(run.Run(files, {key::PgUp, key::End, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn}));
  const auto& w = run.waits;
  EXPECT_EQ(w[1].Cells(), w[0].Cells());
  // Checks the tone itself, not just the count; the first one recorded belongs to PgUp, the first
  // key.
  EXPECT_EQ(run.speaker.tones.at(0), (std::pair{2000, 1}));
  EXPECT_EQ(Top(w[3]), "B line 1    ");
  EXPECT_EQ(Top(w[4]), "B line 24   ");
  EXPECT_EQ(Top(w[5]), "C line 1    ");
  EXPECT_NE(Status(w[5]).find("file 3 of 3   lines 1-5 of 5"), std::string::npos) << Status(w[5]);
  EXPECT_EQ(w[6].Cells(), w[5].Cells());
  EXPECT_EQ(w[7].Cells(), w[5].Cells());
  EXPECT_EQ(run.ShortTones(), 3);
}

TEST_F(ViewerPaging, ArrowsMoveOneLineHomeAndEndGoToTheEndsOfTheFile) {
  ASSERT_FALSE(run.Run(files, {key::Down, key::Down, key::Up, key::End, key::Down, key::Up, key::Home, key::Up}));
  const auto& w = run.waits;
  EXPECT_EQ(Top(w[1]), "A line 2    ");
  EXPECT_EQ(Top(w[2]), "A line 3    ");
  EXPECT_EQ(Top(w[3]), "A line 2    ");
  EXPECT_EQ(Top(w[4]), "A line 28   ");
  // Down stops once the last line is on the bottom row, unlike PgDn, which can leave a page partly
  // empty.
  EXPECT_EQ(Top(w[5]), "A line 28   ");
  EXPECT_EQ(Top(w[6]), "A line 27   ");
  EXPECT_EQ(Top(w[7]), "A line 1    ");
  EXPECT_EQ(Top(w[8]), "A line 1    ");
  EXPECT_EQ(run.ShortTones(), 2);           // Down on the last page, Up on the first
  EXPECT_EQ(run.viewer->FileNumber(), 0u);  // arrows never leave the file
}

TEST_F(ViewerPaging, LeftAndRightScrollLongLinesOnly) {
  std::string wide;
  // The cell at offset k holds the digit k % 10, so the first digit on the row shows how far the
  // text has moved.
  for (int k = 0; k < 100; ++k) wide.push_back(static_cast<char>('0' + k % 10));
  const std::vector<std::string> one = {folder.Write("wide", "short\n" + wide + "\n")};
  // Right moves 8 columns, to offsets 8, 16 and 24. At 16 the row ends with column 96 of 100, so
  // there is more to see; at 24 it reaches past column 100, and the fourth Right is refused. Left
  // then goes back to 16, and Home to column 0 as well as to the top.
  ASSERT_FALSE(run.Run(one, {key::Left, key::Right, key::Right, key::Right, key::Right, key::Left, key::Home}));
  const auto& w = run.waits;
  EXPECT_EQ(run.ShortTones(), 2);  // Left at the start; Right once the long line's end is in sight
  EXPECT_EQ(w[1].Cells(), w[0].Cells());
  EXPECT_EQ(w[2].Text(3, 1, 4), "8901");
  EXPECT_EQ(w[2].Text(2, 1, 5), "     ");  // "short" has scrolled away
  EXPECT_NE(Status(w[2]).find("columns 9-88"), std::string::npos) << Status(w[2]);
  EXPECT_EQ(w[3].Text(3, 1, 4), "6789");
  // From offset 24 there are 76 characters left; the 77th cell is blank and proves the line's end
  // is in sight.
  EXPECT_EQ(w[4].Text(3, 1, 77), wide.substr(24) + " ");
  EXPECT_EQ(w[5].Cells(), w[4].Cells());
  EXPECT_EQ(w[6].Text(3, 1, 4), "6789");
  EXPECT_EQ(run.viewer->LeftColumn(), 0u);

  ListRun narrow;
  ASSERT_FALSE(narrow.Run(files, {key::Right}));
  EXPECT_EQ(narrow.ShortTones(), 1);
}

TEST_F(ViewerPaging, XAndEscLeave) {
  for (const std::string& leave : {std::string("X"), std::string("x"), key::Esc}) {
    // A new run for each key, so that no keys or tones are carried over from the one before.
    ListRun r;
    EXPECT_EQ(r.Run(files, {key::PgDn, leave, "never read"}), 0) << ::testing::PrintToString(leave);
    EXPECT_EQ(r.keyboard.keys.size(), 1u);
    EXPECT_TRUE(r.speaker.tones.empty());
  }
}

// Alt-X and Alt-F as a terminal sends them are keys of their own, not ESC
// (which leaves) and a letter; Ctrl-J is unused too, and so are % without
// a number and the keys of less that list has not taken.
TEST_F(ViewerPaging, UnusedKeysGiveTheShortToneAndChangeNothing) {
  // The literal is split before the f because a hex escape takes in as many hex digits as follow:
  // "\x1bf" would be one escape and not ESC and a letter. The x and the O are no hex digits and
  // need no split.
  const Script typed = Typed(
      "\x1bx\x1b"
      "f\n\x1bO");
  // Alt-X, Alt-F, Ctrl-J and ESC with O make four keys; an ESC cut off on its own would leave the
  // viewer and end the run early.
  ASSERT_EQ(typed.size(), 4u);
  const Script keys{"Z", "%", "p", "e", key::F2, ExtendedKey(kScanDel), std::string()};
  ASSERT_FALSE(run.Run(files, Join({keys, typed})));
  ASSERT_EQ(run.waits.size(), 12u);
  // Seven keys and the four typed ones, one tone for each; the 12 waits are those 11 and the first
  // screen.
  EXPECT_EQ(run.ShortTones(), 11);
  // Comparing each screen, not just the last, also catches a change that a later key undoes.
  for (const Video& screen : run.waits) EXPECT_EQ(screen.Cells(), run.waits[0].Cells());
}

}  // namespace
}  // namespace velt::list::test
