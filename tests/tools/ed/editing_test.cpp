// The editing keys on a text held in memory: what the file's bytes become.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

// Checks editing keys by what they do to the bytes of a small text held in memory. Each table
// entry gives the text before, the keys and the text after; one parametrised test drives a fresh
// in-memory editor with them and compares its bytes and its changed flag. The tests after the
// table look at what bytes can't show: the tones for refused keys, and the insert mode, which
// lasts from one run of keys to the next.
struct EditCase {
  const char* name;
  std::string before;
  Script keys;
  std::string after;
};

// GoogleTest finds this by its name and argument types, so a failing case is shown by its name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, KeysChangeTheBytes) {
  const EditCase& c = GetParam();
  InMemory ed(c.before);
  // False means that the script ran out while the editor was still open, so no key in the table
  // ended the session.
  EXPECT_FALSE(ed.Keys(c.keys));
  EXPECT_EQ(ed.Bytes(), c.after);
  // A case whose keys do nothing must also leave the text unmarked as changed.
  EXPECT_EQ(ed.doc.changed, c.after != c.before);
}

// In TypingPastTheEndFillsBlanks five Rights reach column 5 of the two-byte line, so Q comes after
// three blanks. In CtrlYTwiceAtTheEnd the first Ctrl-Y takes "c", the second does nothing on the
// empty end, and the third, after Up, takes "b".
INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(
        EditCase{"InsertTyping", "abc\n", Keys("XY"), "XYabc\n"},
        EditCase{"OverwriteKeepsColumns", "abcd\n", Join({{key::Ins}, Keys("XY")}), "XYcd\n"},
        EditCase{"OverwriteAtTheEndAppends", "ab\n", Join({{key::End, key::Ins}, Keys("Z")}), "abZ\n"},
        EditCase{"TypingPastTheEndFillsBlanks", "ab\n", Join({Repeat(key::Right, 5), Keys("Q")}), "ab   Q\n"},
        EditCase{"EnterSplits", "abcd\n", {key::Right, key::Right, key::Enter}, "ab\ncd\n"},
        EditCase{"EnterKeepsCrLf", "ab\r\ncd\r\n", {key::Right, key::Enter}, "a\r\nb\r\ncd\r\n"},
        EditCase{"EnterOnTheLastLineWithoutEnding", "a\r\nbc", {key::Down, key::End, key::Enter}, "a\r\nbc\r\n"},
        EditCase{"EnterInAFileWithoutEndingsUsesLf", "abc", {key::Right, key::Enter}, "a\nbc"},
        EditCase{"BackspaceJoinsAtColumnOne", "ab\ncd\n", {key::Down, key::Backspace}, "abcd\n"},
        EditCase{"JoinTakesTheLowerLinesEnding", "ab\r\ncd", {key::Down, key::Backspace}, "abcd"},
        EditCase{"BackspaceInInsertPulls", "abcd\n", {key::Right, key::Right, key::Backspace}, "acd\n"},
        EditCase{"BackspaceInOverwriteBlanks", "abcd\n", {key::Ins, key::Right, key::Right, key::Backspace}, "a cd\n"},
        EditCase{"BackspaceAtTheVeryStartDoesNothing", "ab\n", {key::Backspace}, "ab\n"},
        EditCase{"DelDeletesUnderTheCursor", "abcd\n", {key::Del}, "bcd\n"},
        EditCase{"DelAtTheEndJoins", "ab\ncd\n", {key::End, key::Del}, "abcd\n"},
        EditCase{"DelAtTheEndOfTheFileDoesNothing", "ab", {key::End, key::Del}, "ab"},
        EditCase{"CtrlYDeletesTheLine", "a\nb\nc\n", {key::Down, key::CtrlY}, "a\nc\n"},
        EditCase{"CtrlYOnTheLastLine", "a\nb", {key::Down, key::CtrlY}, "a\n"},
        EditCase{"CtrlYOnTheOnlyLine", "abc\r\n", {key::CtrlY, key::CtrlY}, ""},
        EditCase{"CtrlYOnTheEmptyEndDoesNothing", "a\n", {key::Down, key::CtrlY}, "a\n"},
        EditCase{"CtrlYTwiceAtTheEnd", "a\nb\nc", {key::CtrlEnd, key::CtrlY, key::CtrlY, key::Up, key::CtrlY}, "a\n"},
        EditCase{"HighBytesAreTyped", "\n", Keys("\xb3\xc4"), "\xb3\xc4\n"},
        EditCase{"TabIsTyped", "ab", {key::Right, "\t"}, "a\tb"},
        EditCase{"ControlKeysAreNotTyped", "ab", {"\x01", "\x1b"}, "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Editing, UnusedKeysTone) {
  InMemory ed("ab");
  ed.Keys({"\x01", key::Backspace, ExtendedKey(kScanF1 + 5)});
  EXPECT_EQ(ed.speaker.tones.size(), 3u);
  EXPECT_EQ(ed.Bytes(), "ab");
}

// As a terminal sends them: Alt held with a key is one key, not ESC and a
// typed letter; Ctrl-J splits no line.
TEST(Editing, AltKeysAndCtrlJToneAndTypeNothing) {
  // The literal is split before the d because a hex escape takes in every hex digit after it:
  // unsplit, \x1bd would be one escape.
  const Script typed = Typed(
      "\x1bq\x1b"
      "d\n\x1b\r\x1bO");
  // Alt-q, Alt-d, Ctrl-J, Alt-Enter and Alt-O; an ESC split from its key would raise the count.
  ASSERT_EQ(typed.size(), 5u);
  InMemory ed("ab");
  EXPECT_FALSE(ed.Keys(typed));
  EXPECT_EQ(ed.speaker.tones.size(), 5u);
  EXPECT_EQ(ed.Bytes(), "ab");
  EXPECT_FALSE(ed.doc.changed);
}

TEST(Editing, InsertKeyTogglesTheMode) {
  InMemory ed("");
  EXPECT_TRUE(ed.editor.InsertMode());
  ed.Keys({key::Ins});
  EXPECT_FALSE(ed.editor.InsertMode());
  ed.Keys({key::Ins});
  EXPECT_TRUE(ed.editor.InsertMode());
}

}  // namespace
}  // namespace velt::ed::test
