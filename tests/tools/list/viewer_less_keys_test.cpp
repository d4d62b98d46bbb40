// Whole runs of the viewer on the keys a user of less knows, each beside
// the viewer's own: a table of keys and the view they lead to.
#include <gtest/gtest.h>

#include <ostream>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Feeds a table of key sequences to whole viewer runs over three files and compares the top row,
// the file shown and the count of short tones at the end with what the table expects. KeysCase is
// one entry of that table; LessKeys writes the files and holds the run. The tests outside the
// table use the same fixture for what a final view cannot show: leaving, and what the key row says
// while a number or a colon waits for its next key.
struct KeysCase {
  const char* name;
  Script keys;
  std::string top;       // the first text row then, 12 cells
  std::size_t file = 0;  // the file shown, from 0
  // Compared exactly, so a case that leaves this at 0 also checks that its keys sound no short
  // tone.
  int tones = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeysCase; without it a failing case would be printed as raw bytes.
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

// The TEST_F tests below share this fixture but have no parameter, so they must not call
// GetParam().
class LessKeys : public ::testing::TestWithParam<KeysCase> {
 protected:
  void SetUp() override {
    files = {folder.Write("A", NumberedLines("A", 50)), folder.Write("B", NumberedLines("B", 30)),
             folder.Write("C", NumberedLines("C", 5))};
  }
  TempFolder folder;
  std::vector<std::string> files;
  ListRun run;
};

TEST_P(LessKeys, LeadToTheView) {
  const KeysCase& c = GetParam();
  // The keys have to run out with the viewer still open; a run that a key ends is compared with 0
  // instead, as in the test of q and Q.
  ASSERT_FALSE(run.Run(files, c.keys));
  EXPECT_EQ(run.waits.back().Text(kFirstTextRow, 1, 12), c.top);
  EXPECT_EQ(run.viewer->FileNumber(), c.file);
  EXPECT_EQ(run.ShortTones(), c.tones);
}

// A's lines are 9 bytes long up to "A line 9", then 10: 491 bytes.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, LessKeys,
    ::testing::Values(
        KeysCase{"SpacePagesDown", {" "}, "A line 24   "},
        KeysCase{"CtrlVPagesDown", {"\x16"}, "A line 24   "},
        KeysCase{"SpaceGoesOnIntoTheNextFile", {" ", " ", " "}, "B line 1    ", 1},
        KeysCase{"BPagesUp", {" ", " ", "b"}, "A line 24   "},
        KeysCase{"AltVPagesUp", {" ", " ", ExtendedKey(kScanAltV)}, "A line 24   "},
        KeysCase{"BFromTheFirstPageGoesBackToTheFileBefore", {" ", " ", " ", "b"}, "A line 28   "},
        KeysCase{"BOnTheFirstPageOfTheFirstFile", {"b"}, "A line 1    ", 0, 1},
        KeysCase{"JDown", {"j", "j"}, "A line 3    "},
        KeysCase{"EnterDown", {key::Enter}, "A line 2    "},
        KeysCase{"KUp", {"j", "j", "k"}, "A line 2    "},
        KeysCase{"KOnTheFirstLine", {"k"}, "A line 1    ", 0, 1},
        KeysCase{"GToTheTop", {" ", "g"}, "A line 1    "},
        KeysCase{"LessThanToTheTop", {" ", "<"}, "A line 1    "},
        KeysCase{"CapitalGToTheEnd", {"G"}, "A line 28   "},
        KeysCase{"GreaterThanToTheEnd", {">"}, "A line 28   "},
        KeysCase{"NumberGToItsLine", {"2", "5", "g"}, "A line 25   "},
        KeysCase{"NumberCapitalGToItsLine", {"2", "5", "G"}, "A line 25   "},
        KeysCase{"LineOneAndLineNought", {"G", "1", "g", "G", "0", "g"}, "A line 1    "},
        KeysCase{"TheLastLine", {"5", "0", "g"}, "A line 50   "},
        KeysCase{"PastTheLastLineTheLastPage", {"9", "9", "9", "g"}, "A line 28   "},
        KeysCase{"HalfwayByBytes", {"5", "0", "%"}, "A line 26   "},
        KeysCase{"NoughtPercent", {"G", "0", "%"}, "A line 1    "},
        KeysCase{"AHundredPercentTheLastPage", {"1", "0", "0", "%"}, "A line 28   "},
        KeysCase{"PastAHundredPercentTheLastPage", {"1", "5", "0", "%"}, "A line 28   "},
        KeysCase{"EscDropsTheNumber", {"2", "5", key::Esc}, "A line 1    "},
        KeysCase{"BackspaceTakesADigitBack", {"2", "5", key::Backspace, "g"}, "A line 2    "},
        KeysCase{"BackspaceToNothingDropsIt", {"2", key::Backspace, "j"}, "A line 2    "},
        KeysCase{"ANumberBeforeAnotherKeyIsDropped", {"5", "j"}, "A line 2    "},
        KeysCase{"ThirteenDigitsAreTooMany", Join({Repeat("1", 13), {"g"}}), "A line 28   ", 0, 1},
        KeysCase{"ColonNTheNextFile", {":", "n"}, "B line 1    ", 1},
        KeysCase{"ColonPTheFileBeforeAtItsFirstPage", {":", "n", " ", ":", "n", ":", "p"}, "B line 1    ", 1},
        KeysCase{"ColonPBeforeTheFirstFile", {":", "p"}, "A line 1    ", 0, 1},
        KeysCase{"ColonNAfterTheLastFile", {":", "n", ":", "n", ":", "n"}, "C line 1    ", 2, 1},
        KeysCase{"ColonEscDoesNothing", {":", key::Esc}, "A line 1    "},
        KeysCase{"ColonThenAnotherKey", {":", "x"}, "A line 1    ", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(LessKeys, QAndCapitalQLeaveAsXDoes) {
  for (const std::string leave : {"q", "Q"}) {
    ListRun r;
    EXPECT_EQ(r.Run(files, {" ", leave, "never read"}), 0) << leave;
    // Three entries less the two that were read: nothing was taken after the key that left.
    EXPECT_EQ(r.keyboard.keys.size(), 1u);
    EXPECT_TRUE(r.speaker.tones.empty());
  }
}

// The number stands on row 25 while it is typed, the cursor after it.
TEST_F(LessKeys, TheNumberIsShownWhileItIsTyped) {
  ASSERT_FALSE(run.Run(files, {"2", "5", key::Backspace, "g"}));
  // waits[0] is the screen before the first key, so waits[2] comes after "2" and "5" and before
  // Backspace.
  const Video& typed = run.waits.at(2);
  EXPECT_SCREEN(typed, {.area = kKeyRowArea,
                        .text = " 25   g or G: line 25   %: 25% of the file   ESC: neither",
                        .attrs = kStatusRowAttrs,
                        .legend = kListLegend});
  EXPECT_EQ(typed.CursorRow(), kKeyRow);
  // A blank in column 1 and the digits in 2 and 3 put the cursor in column 4.
  EXPECT_EQ(typed.CursorCol(), 4);
  EXPECT_EQ(run.waits.at(3).Text(kKeyRow, 1, 16), " 2   g or G: lin");
  // The rest of the screen stays as it was meanwhile; then the key row.
  for (int row = kStatusRow; row < kKeyRow; ++row) EXPECT_EQ(typed.RowText(row), run.waits[0].RowText(row));
  EXPECT_SCREEN(run.waits.back(),
                {.area = kKeyRowArea, .text = kKeyRowText, .attrs = kKeyRowAttrs, .legend = kListLegend});
}

TEST_F(LessKeys, ANumberPastTheEndSaysSo) {
  ASSERT_FALSE(run.Run(files, {"9", "9", "9", "g", "1", "5", "0", "%"}));
  const std::string none = " There is no line 999: the file has 50 lines; here is its last page.";
  EXPECT_EQ(run.waits.at(4).Text(kKeyRow, 1, static_cast<int>(none.size())), none);
  EXPECT_EQ(run.waits.at(4).Text(kKeyRow - 1, 1, 9), "A line 50");
  const std::string past = " No file goes past 100%; here is its last page.";
  EXPECT_EQ(run.waits.back().Text(kKeyRow, 1, static_cast<int>(past.size())), past);
}

TEST_F(LessKeys, TheColonIsShownUntilTheNextKey) {
  ASSERT_FALSE(run.Run(files, {":", "n"}));
  EXPECT_EQ(run.waits.at(1).Text(kKeyRow, 1, 20), " :   n: the next fil");
  // Taken between the colon and the n: blank, colon, then the cursor in column 3.
  EXPECT_EQ(run.waits.at(1).CursorCol(), 3);
  EXPECT_NE(run.waits.back().RowText(kStatusRow).find("file 2 of 3"), std::string::npos);
}

}  // namespace
}  // namespace velt::list::test
