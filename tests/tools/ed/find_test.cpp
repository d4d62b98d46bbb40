// Finding a text: the search from the cursor round the end of the file and
// back round its top, and Ctrl-F, F7, Ctrl-B, Shift-F7 and Ctrl-N with
// their prompt.  The case-blind comparison is tools/common's, tested there.
#include "find.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

// Checks finding at two levels. The two tables call FindNext and FindPrevious directly on a text
// buffer, with a cursor and the place expected, and share one case type, so the fixture and not
// the case decides the direction. The prompt tests drive an in-memory editor with keys and read
// back its line, column, note and screen. There the last text and direction carry over from one
// search to the next, which is what Ctrl-N relies on, so the order of the key runs within a test
// matters.
struct SearchCase {
  const char* name;
  std::string bytes, needle;
  Position cursor;
  // None where nothing may be found; `wrapped` is then not compared.
  std::optional<Position> at;
  bool wrapped = false;
  tools::Encoding encoding = tools::Encoding::PcText;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, TheNextPlaceAfterTheCursor) {
  const SearchCase& c = GetParam();
  const TextBuffer text = TextBuffer::FromBytes(c.bytes);
  const std::optional<Found> found = FindNext(text, c.needle, c.cursor, c.encoding);
  // It must stop the test here: past the next line both optionals are known to hold a value, so
  // `*c.at` can be read.
  ASSERT_EQ(found.has_value(), c.at.has_value());
  if (!found) return;
  EXPECT_EQ(found->at, *c.at);
  EXPECT_EQ(found->wrapped, c.wrapped);
}

// "ann" stands at {0, 0}, {1, 4} and {2, 0}, counted from zero; the line endings are mixed on
// purpose of the cases that cross lines.
const std::string kThree = "ann\nbob ann\r\nann\n";

// The place at the cursor comes last, not first: in OnlyTheOneAtTheCursor the search goes all the
// way round and returns to {1, 0} with `wrapped` set. In RoundToTheCursorsLine the match at column
// 3 is passed over, and the one at column 0 of the same line is found only after the wrap. Columns
// count bytes, so the second two-byte character is at column 2.
INSTANTIATE_TEST_SUITE_P(
    Files, Search,
    ::testing::Values(SearchCase{"LaterInTheLine", "ab ab ab\n", "ab", {0, 0}, Position{0, 3}},
                      SearchCase{"NotTheOneAtTheCursor", kThree, "ANN", {1, 4}, Position{2, 0}},
                      SearchCase{"InALineBelow", kThree, "ann", {0, 0}, Position{1, 4}},
                      SearchCase{"RoundFromTheTop", kThree, "ann", {2, 0}, Position{0, 0}, true},
                      SearchCase{"RoundToTheCursorsLine", "x\nab ab\n", "AB", {1, 3}, Position{1, 0}, true},
                      SearchCase{"OnlyTheOneAtTheCursor", "x\nab\n", "ab", {1, 0}, Position{1, 0}, true},
                      SearchCase{"CursorPastTheLineEnd", "ab\nab\n", "ab", {0, 40}, Position{1, 0}},
                      SearchCase{"NowhereInTheFile", kThree, "carol", {1, 2}, std::nullopt},
                      SearchCase{"LongerThanAnyLine", kThree, "bob ann ann ann", {0, 0}, std::nullopt},
                      SearchCase{"EmptyFile", "", "a", {0, 0}, std::nullopt},
                      SearchCase{"NotAcrossALineBreak", "ab\ncd\n", "bc", {0, 0}, std::nullopt},
                      // In UTF-8 the cursor's byte starts a character: the next one begins
                      // after the whole of it.
                      SearchCase{"Utf8AfterTheCursorsCharacter",
                                 "\xC3\xA9\xC3\xA9\n",
                                 "\xC3\x89",
                                 {0, 0},
                                 Position{0, 2},
                                 false,
                                 tools::Encoding::Utf8},
                      SearchCase{"Utf8EitherCaseBeyondAscii",
                                 "x\nWA\xC5\x81\xC4\x98SA\n",
                                 "wa\xC5\x82\xC4\x99sa",
                                 {0, 0},
                                 Position{1, 0},
                                 false,
                                 tools::Encoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

class SearchBackward : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchBackward, TheNearestPlaceBeforeTheCursor) {
  const SearchCase& c = GetParam();
  const TextBuffer text = TextBuffer::FromBytes(c.bytes);
  const std::optional<Found> found = FindPrevious(text, c.needle, c.cursor, c.encoding);
  ASSERT_EQ(found.has_value(), c.at.has_value());
  if (!found) return;
  EXPECT_EQ(found->at, *c.at);
  EXPECT_EQ(found->wrapped, c.wrapped);
}

// Only the start of a match has to lie before the cursor: in Overlapping the cursor is at column 3
// and the match at column 2 covers it. A cursor at column 40 of a two-byte line still has that
// line's match before it, so nothing wraps.
INSTANTIATE_TEST_SUITE_P(
    Files, SearchBackward,
    ::testing::Values(SearchCase{"EarlierInTheLine", "ab ab ab\n", "AB", {0, 6}, Position{0, 3}},
                      SearchCase{"NotTheOneAtTheCursor", kThree, "ann", {1, 4}, Position{0, 0}},
                      SearchCase{"InALineAbove", kThree, "bob", {2, 0}, Position{1, 0}},
                      SearchCase{"TheLastOneOfALineAbove", kThree, "ann", {2, 0}, Position{1, 4}},
                      SearchCase{"RoundFromTheEnd", kThree, "ann", {0, 0}, Position{2, 0}, true},
                      SearchCase{"RoundToTheCursorsLine", "ab ab\nx\n", "ab", {0, 0}, Position{0, 3}, true},
                      SearchCase{"OnlyTheOneAtTheCursor", "x\nab\n", "ab", {1, 0}, Position{1, 0}, true},
                      SearchCase{"CursorPastTheLineEnd", "ab\nab\n", "ab", {1, 40}, Position{1, 0}},
                      SearchCase{"NowhereInTheFile", kThree, "carol", {1, 2}, std::nullopt},
                      SearchCase{"EmptyFile", "", "a", {0, 0}, std::nullopt},
                      SearchCase{"Overlapping", "aaaa\n", "aa", {0, 3}, Position{0, 2}},
                      SearchCase{"Utf8BeforeTheCursorsCharacter",
                                 "\xC3\xA9\xC3\xA9\n",
                                 "\xC3\x89",
                                 {0, 2},
                                 Position{0, 0},
                                 false,
                                 tools::Encoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

std::string NumberedUsers(int lines) {
  std::string bytes;
  for (int i = 1; i <= lines; ++i) bytes += "user " + std::to_string(i) + "\n";
  return bytes;
}

// The prompt stands on row 25 with the cursor after the text typed so far.
TEST(FindPrompt, AsksOnRow25AndEditsTheText) {
  InMemory ed("abc\n");
  ed.Keys(Join({{key::CtrlF}, Keys("xyz"), {key::Backspace}}));
  // This refers into the harness's vector of waits, so drive no more keys while it is in use.
  const Video& asking = ed.Last().video;
  // The label and "xy" fill columns 1 to 9, so the cursor belongs in column 10, and 71 blanks make
  // up the 80.
  EXPECT_EQ(Row(asking, kKeyRow), " Find: xy" + std::string(71, ' '));
  EXPECT_EQ(asking.AttrAt(kKeyRow, 9), kStatusAttr);
  EXPECT_EQ(asking.CursorRow(), kKeyRow);
  EXPECT_EQ(asking.CursorCol(), 10);
  EXPECT_NE(Row(asking, kStatusRow).find("Line 1 "), std::string::npos);  // the status stays
}

TEST(FindPrompt, EnterMovesTheCursorToTheNextPlace) {
  InMemory ed(NumberedUsers(200));
  // Typed in capitals to show that the prompt's search ignores case too.
  ed.Keys(Join({{key::CtrlF}, Keys("USER 150"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 149u);
  EXPECT_EQ(ed.editor.Column(), 0u);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow + 22).substr(0, 9), "user 150 ");
  EXPECT_NE(Row(ed.Last().video, kKeyRow).find("F1 Help"), std::string::npos);  // no note
  EXPECT_FALSE(ed.doc.changed);
}

// F7 asks as Ctrl-F does; Ctrl-N then goes on with the same text.
TEST(FindPrompt, F7AndThenCtrlNForTheNext) {
  InMemory ed(NumberedUsers(30));
  ed.Keys(Join({{key::F7}, Keys("user 2"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 1u);
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 19u);  // user 20
  ed.Keys(Repeat(key::CtrlN, 9));
  EXPECT_EQ(ed.editor.Line(), 28u);  // user 29
  EXPECT_EQ(ed.editor.Message(), "");
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Message(), "Passed the end of the file and went on from the top");
  // This one goes from user 2 to user 20 without passing the end, so no new note replaces the old
  // one.
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Message(), "");  // the note lasts one key
}

// Ctrl-B and Shift-F7 ask for the text to find backward, the last one
// offered; Ctrl-N then keeps that way, and at the top goes on from the end.
TEST(FindPrompt, BackwardAndCtrlNKeepsTheWay) {
  InMemory ed(NumberedUsers(30));
  // Ctrl-End puts the cursor after the last line, so user 29 is the nearest match backward; user
  // 30 does not match.
  ed.Keys(Join({{key::CtrlEnd, key::CtrlB}, Keys("user 2"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 28u);  // user 29
  ed.Keys({key::CtrlN, key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 26u);  // user 27
  ed.Keys(Repeat(key::CtrlN, 7));
  EXPECT_EQ(ed.editor.Line(), 19u);  // user 20
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 1u);  // user 2
  EXPECT_EQ(ed.editor.Message(), "");
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 28u);
  EXPECT_EQ(ed.editor.Message(), "Passed the top of the file and went on from the end");
  ed.Keys({key::ShiftF7});
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 24), " Find backward: user 2  ");
  ed.Keys({key::Esc, key::CtrlF, key::Enter});  // forward again: Ctrl-N follows
  EXPECT_EQ(ed.editor.Line(), 1u);
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 19u);
}

TEST(FindPrompt, BackwardNotFoundLeavesTheCursorWithANote) {
  InMemory ed(NumberedUsers(10));
  ed.Keys(Join({{key::Down, key::Right, key::ShiftF7}, Keys("nobody"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Column(), 1u);
  EXPECT_EQ(ed.editor.Message(), "Not found: \"nobody\"");
  // A failed search is told by the note alone, with no tone.
  EXPECT_EQ(ed.speaker.tones.size(), 0u);
}

TEST(FindPrompt, CtrlNWithNothingLookedForYetAsks) {
  InMemory ed("a\nb\n");
  ed.Keys(Join({{key::CtrlN}, Keys("B"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 1u);
}

TEST(FindPrompt, NotFoundLeavesTheCursorWithANote) {
  InMemory ed(NumberedUsers(50));
  ed.Keys(Join({Repeat(key::Down, 30), {key::Right, key::CtrlF}, Keys("nobody"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 30u);
  EXPECT_EQ(ed.editor.Column(), 1u);
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 21), " Not found: \"nobody\" ");
  EXPECT_EQ(ed.speaker.tones.size(), 0u);
}

// The longest text the prompt takes is longer than every line.
TEST(FindPrompt, ATextLongerThanAnyLineIsNotFound) {
  InMemory ed("user 1\nuser 2\n");
  // The label takes 7 of the 80 columns and the cursor needs one after the text, which leaves room
  // for 72; the 73rd key is refused with a tone.
  const std::string longest(72, 'u');
  ed.Keys(Join({{key::CtrlF}, Keys(longest + "u"), {key::Enter}}));
  EXPECT_EQ(ed.speaker.ShortTones(), 1);  // the key past the room on the row
  EXPECT_EQ(ed.editor.Line(), 0u);
  EXPECT_EQ(ed.editor.Message(), "Not found: \"" + longest + "\"");
  // The row cuts the note at 80 columns: 13 go to the words before the text, so 67 of the 72
  // letters show and the closing quote is lost. Message() still holds the whole note.
  EXPECT_EQ(Row(ed.Last().video, kKeyRow), (" Not found: \"" + longest).substr(0, 80));
}

TEST(FindPrompt, EscLeavesWithoutLookingAndKeepsTheLastText) {
  InMemory ed("aa\naa\naa\n");
  ed.Keys(Join({{key::CtrlF}, Keys("aa"), {key::Enter}}));
  ASSERT_EQ(ed.editor.Line(), 1u);
  ed.Keys(Join({{key::CtrlF, key::Backspace}, Keys("zz"), {key::Esc}}));
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Message(), "");
  ed.Keys({key::CtrlN});
  EXPECT_EQ(ed.editor.Line(), 2u);  // still "aa"
  ed.Keys({key::CtrlF});
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 10), " Find: aa ");  // offered again
}

TEST(FindPrompt, EnterOnAnEmptyTextLooksForNothing) {
  InMemory ed("a\na\n");
  ed.Keys({key::CtrlF, key::Enter, key::Down});
  EXPECT_EQ(ed.editor.Line(), 1u);
  EXPECT_EQ(ed.editor.Message(), "");
  ed.Keys({key::CtrlN});  // still nothing to look for: it asks
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 8), " Find:  ");
}

TEST(FindPrompt, KeysThatCannotBeLookedForTone) {
  InMemory ed("a\tb\n");
  ed.Keys(Join({{key::CtrlF, key::Backspace, key::Up, "\x01"}, {"\t"}, Keys("B"), {key::Enter}}));
  // One tone each for Backspace on the empty prompt, Up and the control byte. The tab is accepted,
  // and with the B it matches from column 1.
  EXPECT_EQ(ed.speaker.ShortTones(), 3);
  EXPECT_EQ(ed.editor.Column(), 1u);
  EXPECT_EQ(ed.Bytes(), "a\tb\n");
}

// Finding in the line being typed in keeps the typing one step; finding
// elsewhere ends it.
TEST(FindPrompt, FindingInTheTypedLineKeepsItsUndoStep) {
  InMemory ed("ab ab\nab\n");
  // After x the cursor is at column 1, right on the first "ab", so the search goes to the second
  // one at column 4 of the same line.
  ed.Keys(Join({Keys("x"), {key::CtrlF}, Keys("ab"), {key::Enter}}));
  ASSERT_EQ(ed.editor.Column(), 4u);
  ed.Keys(Join({Keys("y"), {key::CtrlN}}));
  ASSERT_EQ(ed.editor.Line(), 1u);
  // The z was typed on another line and is a step of its own, so the first undo takes back only
  // that.
  ed.Keys(Join({Keys("z"), {key::CtrlU}}));
  EXPECT_EQ(ed.Bytes(), "xab yab\nab\n");
  // The second undo takes back x and y together, although a search came between them.
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.Bytes(), "ab ab\nab\n");
}

}  // namespace
}  // namespace velt::ed::test
