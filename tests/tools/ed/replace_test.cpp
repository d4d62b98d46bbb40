// Replacing with Ctrl-\ and F4: the text and its replacement asked on row
// 25, each place from the cursor on asked about (Y, N, A, ESC) with the
// place marked, the count said, and the whole command one step to undo.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"
#include "harness/golden_screen.h"

namespace velt::ed::test {
namespace {

// Ctrl-\, the text, Enter, the replacement, Enter.
Script AskToReplace(const std::string& what, const std::string& with, const std::string& key = key::CtrlBackslash) {
  // An empty replacement puts no key between the two Enters, which answers the second question
  // with nothing. The keys stop there, so the script ends with the first place being asked about,
  // if there is one.
  return Join({{key}, Keys(what), {key::Enter}, Keys(with), {key::Enter}});
}

// One replacing session from a fresh editor: the text before, the keys, and then the text, the
// message and the cursor, whose line and column count from 0.
struct ReplaceCase {
  const char* name;
  std::string before;
  Script keys;
  std::string after;
  std::string message;
  std::size_t line, col;  // the cursor then
  tools::Encoding encoding = tools::Encoding::PcText;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure in place of
// the raw contents of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class Replacing : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replacing, ChangesTheAnsweredPlacesAndSaysHowMany) {
  const ReplaceCase& c = GetParam();
  InMemory ed(c.before, true, c.encoding);
  ed.Keys(c.keys);
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_EQ(ed.editor.Message(), c.message);
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.editor.Column(), c.col);
  // The changed mark must follow the text: a command with each place answered N, or broken off
  // before the first answer, leaves the file unchanged.
  EXPECT_EQ(ed.doc.changed, c.after != c.before);
  EXPECT_EQ(ed.windows.Count(), 0);
}

// Three places in any case: columns 0 and 8 of the first line, and the capitals on the second.
// Most of the counts in the cases below come from these.
const std::string kAnns = "ann bob ann\nANN\n";

// The message names the places found only if some were refused: Y, N, Y gives "2 of 3", while A at
// once gives just "3". ESC counts the places looked at, so after one Y it says "1 of 2" and the
// cursor stays on the second place, column 8. The search goes on behind what was put in: "aa" with
// a as ab becomes "abab" and ends there. Columns are characters, so in the last case the cursor
// stands at 4 + 6 = 10. With all places refused the cursor goes back to where it was.
INSTANTIATE_TEST_SUITE_P(
    Answers, Replacing,
    ::testing::Values(
        ReplaceCase{"AllInAnyCase", kAnns, Join({AskToReplace("ann", "eve"), {"a"}}), "eve bob eve\neve\n",
                    "Replaced 3 places after the cursor", 1, 3},
        ReplaceCase{"YesNoYes", kAnns, Join({AskToReplace("ann", "eve"), {"y", "n", "Y"}}), "eve bob ann\neve\n",
                    "Replaced 2 of 3 places after the cursor", 1, 3},
        ReplaceCase{"NoThenAllTheRest", kAnns, Join({AskToReplace("ANN", "eve"), {"n", "A"}}), "ann bob eve\neve\n",
                    "Replaced 2 of 3 places after the cursor", 1, 3},
        ReplaceCase{"NoToEveryOneLeavesTheCursor", kAnns, Join({AskToReplace("ann", "eve"), {"n", "n", "N"}}), kAnns,
                    "Replaced 0 of 3 places after the cursor", 0, 0},
        ReplaceCase{"EscStopsAtThePlace", kAnns, Join({AskToReplace("ann", "eve"), {"y", key::Esc}}),
                    "eve bob ann\nANN\n", "Stopped: replaced 1 of 2 places looked at", 0, 8},
        ReplaceCase{"OnlyAfterTheCursor", kAnns, Join({{key::Right}, AskToReplace("ann", "eve"), {"a"}}),
                    "ann bob eve\neve\n", "Replaced 2 places after the cursor", 1, 3},
        ReplaceCase{"ThePlaceAtTheCursorCounts", kAnns, Join({{key::Down}, AskToReplace("ann", "x"), {"y"}}),
                    "ann bob ann\nx\n", "Replaced 1 place after the cursor", 1, 1},
        ReplaceCase{"AnEmptyReplacementDeletes", "a-b-c\n-\n", Join({AskToReplace("-", ""), {"a"}}), "abc\n\n",
                    "Replaced 3 places after the cursor", 1, 0},
        ReplaceCase{"NotFound", kAnns, AskToReplace("carol", "eve"), kAnns, "Not found after the cursor: \"carol\"", 0,
                    0},
        ReplaceCase{"OnlyBeforeTheCursor", "ann\nbob\n", Join({{key::Down}, AskToReplace("ann", "eve")}), "ann\nbob\n",
                    "Not found after the cursor: \"ann\"", 1, 0},
        ReplaceCase{"AReplacementHoldingTheTextIsNotReplacedAgain", "aa\n", Join({AskToReplace("a", "ab"), {"a"}}),
                    "abab\n", "Replaced 2 places after the cursor", 0, 4},
        ReplaceCase{"LongerInOverwriteStandsAsReplaced", "ab cd\n",
                    Join({{key::Ins}, AskToReplace("ab", "wxyz"), {"a"}}), "wxyz cd\n",
                    "Replaced 1 place after the cursor", 0, 4},
        ReplaceCase{"ShorterInOverwriteStandsAsReplaced", "abc  NET\n",
                    Join({{key::Ins}, AskToReplace("abc", "x"), {"y"}}), "x  NET\n",
                    "Replaced 1 place after the cursor", 0, 1},
        ReplaceCase{"F4AsCtrlBackslash", kAnns, Join({AskToReplace("bob", "al", key::F4), {"y"}}), "ann al ann\nANN\n",
                    "Replaced 1 place after the cursor", 0, 6},
        ReplaceCase{"KeepsTheLineEndings", "ann\r\nann", Join({AskToReplace("ann", "eve"), {"a"}}), "eve\r\neve",
                    "Replaced 2 places after the cursor", 1, 3},
        ReplaceCase{"EscAtTheText", kAnns, Join({{key::CtrlBackslash}, Keys("ann"), {key::Esc}}), kAnns, "", 0, 0},
        ReplaceCase{"EscAtTheReplacement", kAnns, Join({{key::CtrlBackslash}, Keys("ann"), {key::Enter, key::Esc}}),
                    kAnns, "", 0, 0},
        ReplaceCase{"AnEmptyTextAsksNoMore", kAnns, {key::CtrlBackslash, key::Enter, "x"}, "x" + kAnns, "", 0, 1},
        // U+017F, long s, is S in upper case: two bytes of the text stand for
        // one of the text looked for.
        ReplaceCase{"AMatchOfAnotherLengthInBytes",
                    "\xC5\xBF"
                    "a sa\n",
                    Join({AskToReplace("SA", "x"), {"a"}}), "x x\n", "Replaced 2 places after the cursor", 0, 3,
                    tools::Encoding::Utf8},
        ReplaceCase{"Utf8Columns", "\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89\n",
                    Join({{key::CtrlBackslash, "\xC3\xA9", "t", "\xC3\xA9", key::Enter},
                          Keys("summer"),
                          {key::Enter, "n", "y"}}),
                    "\xC3\xA9t\xC3\xA9 summer\n", "Replaced 1 of 2 places after the cursor", 0, 10,
                    tools::Encoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

// The place asked about stands marked, and the cursor on it; the question
// on row 25; a key that is no answer rings and the question stays.
TEST(Replace, ThePlaceAskedAboutIsMarked) {
  InMemory ed("one two one\n");
  // The Y makes the first "one" into "1", which moves the second from column 8 to 6; the x is no
  // answer, so the last snapshot still shows the question at that place.
  ed.Keys(Join({AskToReplace("ONE", "1"), {"y", "x"}}));
  const Video& asking = ed.Last().video;
  EXPECT_SCREEN(asking, {.area = {kFirstTextRow, 1, 1, 14},
                         .text = "1 two one     ",
                         .attrs = "......mmm.....",
                         .legend = {{'.', kTextAttr}, {'m', kMarkAttr}}});
  std::string question = " Replace this one?   Y yes   N no   A all the rest   ESC stop";
  // Filled up to the 80 columns of the row, so the comparison also shows that nothing of an
  // earlier message is left behind the question.
  question.resize(80, ' ');
  EXPECT_EQ(Row(asking, kKeyRow), question);
  EXPECT_EQ(asking.CursorRow(), kFirstTextRow);
  // Screen columns count from 1, so this is column 6 of the text, where the mark starts.
  EXPECT_EQ(asking.CursorCol(), 7);
  EXPECT_EQ(ed.speaker.ShortTones(), 1);
  EXPECT_EQ(ed.editor.Line(), 0u);
}

TEST(Replace, TheTextAndTheReplacementAreOffered) {
  InMemory ed(kAnns);
  ed.Keys(Join({AskToReplace("ann", "eve"), {key::Esc, key::CtrlBackslash, key::Enter, key::Esc, key::CtrlN}}));
  // The first snapshot is taken before any key, so waits[n] shows the screen after n keys.
  // AskToReplace sends 1 + 3 + 1 + 3 + 1 = 9 keys and five more follow, which makes 15 snapshots.
  // The tenth key, ESC, ends the first command; the eleventh asks for the text again and the
  // twelfth, Enter, for the replacement.
  ASSERT_EQ(ed.waits.size(), 15u);
  EXPECT_EQ(Row(ed.waits[11].video, kKeyRow).substr(0, 15), " Replace: ann  ");
  EXPECT_EQ(Row(ed.waits[12].video, kKeyRow).substr(0, 12), " With: eve  ");
  EXPECT_EQ(ed.editor.Column(), 8u);  // and the text is the one Ctrl-N finds
  EXPECT_EQ(ed.Bytes(), kAnns);
}

// However many places, one Ctrl-U takes them all back and puts the cursor
// where it stood; Ctrl-R makes them all again.
TEST(Replace, AllOfOneCommandIsOneStepToUndo) {
  std::string before;
  for (int i = 0; i < 500; ++i) before += "user ann " + std::to_string(i) + "\n";
  InMemory ed(before);
  ed.Keys(Join({Keys("x"), {key::Down, key::Right}, AskToReplace("ann", "eve"), {"y", "n", "a"}}));
  std::string after = "xuser ann 0\nuser ann 1\nuser ann 2\n";
  for (int i = 3; i < 500; ++i) after += "user eve " + std::to_string(i) + "\n";
  after.replace(after.find("ann 1"), 3, "eve");
  ASSERT_EQ(ed.Bytes(), after);
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.Bytes(), "x" + before);
  // Undoing returns the cursor to where the command began, not to one of the places it changed.
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Column(), 2u);
  ed.Keys({key::CtrlR});
  EXPECT_EQ(ed.Bytes(), after);
  // Making the changes again leaves the cursor at the last of them, on the last line.
  EXPECT_EQ(ed.editor.Line(), 499u);
  // The first Ctrl-U takes back the whole command and the second the x. The text is then the one
  // opened, so the changed mark must be gone too.
  ed.Keys({key::CtrlU, key::CtrlU});
  EXPECT_EQ(ed.Bytes(), before);
  EXPECT_FALSE(ed.doc.changed);
}

TEST(Replace, AnyOtherKeyAtTheQuestionRings) {
  InMemory ed("ann\n");
  // Up, q and Enter each give a tone and leave the question standing, so the Y after them still
  // answers for the same place.
  ed.Keys(Join({AskToReplace("ann", "eve"), {key::Up, "q", key::Enter, "y"}}));
  EXPECT_EQ(ed.speaker.ShortTones(), 3);
  EXPECT_EQ(ed.Bytes(), "eve\n");
}

}  // namespace
}  // namespace velt::ed::test
