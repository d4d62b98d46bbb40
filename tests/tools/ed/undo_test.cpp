// Ctrl-U and Ctrl-R: every change taken back step by step to the bytes as
// they were opened, and made again; how typing groups into steps; where the
// cursor goes; and the text reading as unchanged once it is back.
#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

std::string Row(const Video& video, int row) { return video.RowText(row); }

struct UndoCase {
  const char* name;
  std::string before;
  Script keys;
  std::string after;
  int steps;  // how many Ctrl-U take the text back to `before`
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class UndoSteps : public ::testing::TestWithParam<UndoCase> {};

// After `steps` undos, and not one sooner, the bytes are the opened ones;
// the same number of redos makes them the edited ones again.
TEST_P(UndoSteps, BackToTheOpenedBytesAndForwardAgain) {
  const UndoCase& c = GetParam();
  InMemory ed(c.before);
  ed.Keys(c.keys);
  ASSERT_EQ(ed.Bytes(), c.after);
  for (int i = 0; i < c.steps; ++i) {
    EXPECT_TRUE(ed.doc.changed) << "before undo " << i + 1;
    ed.Keys({key::CtrlU});
    EXPECT_EQ(ed.editor.Message(), "") << "undo " << i + 1;
  }
  EXPECT_EQ(ed.Bytes(), c.before);
  EXPECT_FALSE(ed.doc.changed);
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.editor.Message(), "Nothing to undo");
  EXPECT_EQ(ed.Bytes(), c.before);

  for (int i = 0; i < c.steps; ++i) {
    ed.Keys({key::CtrlR});
    EXPECT_EQ(ed.editor.Message(), "") << "redo " << i + 1;
  }
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_TRUE(ed.doc.changed);
  ed.Keys({key::CtrlR});
  EXPECT_EQ(ed.editor.Message(), "Nothing to redo");
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_TRUE(ed.speaker.tones.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoSteps,
    ::testing::Values(
        UndoCase{"TypingInALineIsOneStep", "abc\n", Keys("XYZ"), "XYZabc\n", 1},
        UndoCase{"MovingWithinTheLineKeepsTheStep", "abc\n", Join({Keys("X"), {key::End}, Keys("Y")}), "XabcY\n", 1},
        UndoCase{"DeletingWithinTheLineIsPartOfTheTyping", "abcd\n",
                 Join({{key::Right}, Keys("XY"), {key::Backspace, key::Del, key::Del}}), "aXd\n", 1},
        UndoCase{"OverwriteAndBlanksPastTheEnd", "abcd\n",
                 Join({{key::Ins}, Keys("XY"), Repeat(key::Right, 4), Keys("Z"), {key::Backspace}}), "XYcd  \n", 1},
        UndoCase{"LeavingTheLineEndsTheStep", "a\nb\n", Join({Keys("1"), {key::Down, key::Home}, Keys("2")}),
                 "1a\n2b\n", 2},
        UndoCase{"ComingBackIsANewStep", "a\nb\n", Join({Keys("1"), {key::Down, key::Up}, Keys("2")}), "12a\nb\n", 2},
        UndoCase{"TypingBackToTheOldLineLeavesNoStep", "a\nb\n",
                 Join({Keys("XY"), {key::Backspace, key::Backspace, key::Down}, Keys("2")}), "a\n2b\n", 1},
        UndoCase{"SplitIsAStepOfItsOwn", "abcd\n", Join({{key::Right}, Keys("X"), {key::Enter}, Keys("Y")}),
                 "aX\nYbcd\n", 3},
        UndoCase{"SplitKeepsCrLf", "ab\r\ncd\r\n", {key::Right, key::Enter}, "a\r\nb\r\ncd\r\n", 1},
        UndoCase{"SplitOfTheLastLineWithoutEnding", "a\r\nbc", {key::Down, key::End, key::Enter}, "a\r\nbc\r\n", 1},
        UndoCase{"SplitAfterALoneCr", "x\r", {key::End, key::Enter}, "x\r\n", 1},
        UndoCase{"JoinByBackspaceKeepsTheEndings", "ab\r\ncd", {key::Down, key::Backspace}, "abcd", 1},
        UndoCase{"JoinByDel", "ab\ncd\r\nef\n", {key::End, key::Del, key::End, key::Del}, "abcdef\n", 2},
        UndoCase{"DeletedLines", "a\nb\r\nc", {key::Down, key::CtrlY, key::CtrlY}, "a\n", 2},
        UndoCase{"TheLastLineEmptied", "a\nbc", {key::Down, key::CtrlY}, "a\n", 1},
        UndoCase{"DuplicatedLine", "a\nb\r\nc\n", {key::Down, key::CtrlD}, "a\nb\r\nb\r\nc\n", 1},
        UndoCase{"DuplicatedLastLineGetsTheFilesEnding",
                 "a\r\nb",
                 {key::Down, key::CtrlD, key::CtrlD},
                 "a\r\nb\r\nb\r\nb",
                 2},
        UndoCase{"DuplicatedThenEdited", "USER1   NET\n", Join({{key::CtrlD, key::Ins}, Keys("USER2")}),
                 "USER1   NET\nUSER2   NET\n", 2},
        UndoCase{"HighBytesTyped", "\xb3\n", Keys("\xc4\xda"), "\xc4\xda\xb3\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, AtTheStartThereIsNothingToUndoOrRedo) {
  InMemory ed("abc\n");
  ed.Keys({key::CtrlU});
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 17), " Nothing to undo ");
  EXPECT_EQ(ed.Last().video.AttrAt(kKeyRow, 2), kStatusAttr);
  ed.Keys({key::CtrlR});
  EXPECT_EQ(Row(ed.Last().video, kKeyRow).substr(0, 17), " Nothing to redo ");
  EXPECT_NE(Row(ed.Last().video, kStatusRow).find("Unchanged"), std::string::npos);
}

// Each undo puts the cursor where the change was made, scrolled into view;
// each redo where the change left it.
TEST(Undo, TheCursorGoesToTheChange) {
  std::string lines;
  for (int i = 1; i <= 100; ++i) lines += "line " + std::to_string(i) + "\n";
  InMemory ed(lines);
  ed.Keys(Join(
      {Repeat(key::Down, 4), Repeat(key::Right, 3), Keys("ab"), Repeat(key::Down, 55), {key::CtrlY}, {key::CtrlHome}}));
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.editor.Line(), 59u);
  EXPECT_EQ(ed.editor.Column(), 5u);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow + 22).substr(0, 8), "line 60 ");
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.editor.Line(), 4u);
  EXPECT_EQ(ed.editor.Column(), 3u);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, 7), "line 5 ");
  ed.Keys({key::CtrlR});
  EXPECT_EQ(ed.editor.Line(), 4u);
  EXPECT_EQ(ed.editor.Column(), 5u);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, 9), "linabe 5 ");
}

TEST(Undo, ANewChangeAfterUndoDropsTheRedoSteps) {
  InMemory ed("a\nb\n");
  ed.Keys(Join({Keys("1"), {key::Down}, Keys("2"), {key::CtrlU}}));
  ASSERT_EQ(ed.Bytes(), "1a\nb\n");
  ed.Keys(Join({Keys("3"), {key::CtrlR}}));
  EXPECT_EQ(ed.editor.Message(), "Nothing to redo");
  EXPECT_EQ(ed.Bytes(), "1a\nb3\n");
  ed.Keys({key::CtrlU, key::CtrlU});
  EXPECT_EQ(ed.Bytes(), "a\nb\n");
}

// Redo after typing has nothing to make again: the typing is the newest change.
TEST(Undo, TypingAfterUndoIsTheNewestChange) {
  InMemory ed("a\n");
  ed.Keys(Join({{key::CtrlD, key::CtrlU}, Keys("x"), {key::CtrlR}}));
  EXPECT_EQ(ed.editor.Message(), "Nothing to redo");
  EXPECT_EQ(ed.Bytes(), "xa\n");
}

// Back at the opened text the editor behaves as if nothing was done: the
// status line says so and leaving asks nothing.
TEST(Undo, BackAtTheOpenedTextItReadsAsUnchanged) {
  InMemory ed("a\nb\n");
  ed.Keys(Join({Keys("x"), {key::Down, key::CtrlD, key::CtrlU, key::CtrlU}}));
  EXPECT_NE(Row(ed.Last().video, kStatusRow).find("Unchanged"), std::string::npos);
  EXPECT_TRUE(ed.Keys({key::F3, "Q"}));
  EXPECT_TRUE(ed.editor.Done());
  EXPECT_EQ(ed.windows.Count(), 0);
}

TEST(Undo, ANewFileUndoneIsNewAgain) {
  InMemory ed("", false);
  ed.Keys(Join({Keys("abc"), {key::Enter, key::CtrlU}}));
  EXPECT_NE(Row(ed.Last().video, kStatusRow).find("Changed"), std::string::npos);
  ed.Keys({key::CtrlU});
  EXPECT_NE(Row(ed.Last().video, kStatusRow).find("New file"), std::string::npos);
  EXPECT_EQ(ed.Bytes(), "");
}

// Any mix of editing keys, undone whole, gives back the opened bytes, and
// redone whole the edited ones: every change's undo is exact, endings and
// all.
TEST(Undo, AnyMixOfEditsComesBackExactly) {
  const Script pool{key::Up,  key::Down, key::Left,  key::Right, key::Home, key::End, key::Enter, key::Backspace,
                    key::Del, key::Ins,  key::CtrlY, key::CtrlD, "a",       "\xb3",   " ",        "\t"};
  const std::string opened = "SMITH JOHN   NET-01\r\nDOE\r\n\rlone cr\nmixed\n\nlast\r";
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    Script keys;
    for (int i = 0; i < 200; ++i) keys.push_back(pool[random() % pool.size()]);
    InMemory ed(opened);
    ed.Keys(keys);
    const std::string edited = ed.Bytes();
    ed.Keys(Repeat(key::CtrlU, 200));
    ASSERT_EQ(ed.Bytes(), opened) << "seed " << seed;
    ASSERT_FALSE(ed.doc.changed) << "seed " << seed;
    ed.Keys(Repeat(key::CtrlR, 200));
    ASSERT_EQ(ed.Bytes(), edited) << "seed " << seed;
    ASSERT_EQ(ed.editor.Message(), "Nothing to redo") << "seed " << seed;
  }
}

}  // namespace
}  // namespace velt::ed::test
