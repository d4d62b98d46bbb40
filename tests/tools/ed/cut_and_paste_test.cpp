// Whole lines cut, copied and pasted: Ctrl-K, Ctrl-C and Ctrl-P on the
// cursor's line or on lines selected with Shift and the arrows or with a
// drag of the mouse; what the bytes, the clipboard and row 25 then hold,
// and the steps to undo.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"
#include "harness/golden_screen.h"

namespace velt::ed::test {
namespace {

// One script of keys and mouse events played on a document held in memory, with what must be true
// once the script has run out. Only the end state is compared, so a case about an earlier step has
// to let that step show in the final bytes, clipboard or message.
struct LinesCase {
  const char* name;
  std::string before;
  Inputs keys;
  std::string after;
  // Line endings are left out here: cutting the last line of "a\nb" and cutting b out of kFour
  // both give {"b"}.
  std::vector<std::string> clipboard;  // the lines' text
  std::string message;
  std::size_t line;  // the cursor's then
  // Stays 0 except where a cut or copy is refused at the empty end. Pasting with an empty
  // clipboard gives a message but no tone.
  int tones = 0;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class CuttingAndPasting : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CuttingAndPasting, MovesWholeLines) {
  const LinesCase& c = GetParam();
  InMemory ed(c.before);
  // The script running out is the normal end here, so the editor is still in the middle of its
  // session when the checks below look at it.
  ed.Keys(c.keys);
  EXPECT_EQ(ed.Bytes(), c.after);
  std::vector<std::string> clipboard;
  // Only the text of each CutLine is compared, which keeps the expected values in the table plain
  // strings.
  for (const CutLine& line : ed.editor.Clipboard()) clipboard.push_back(line.text);
  EXPECT_EQ(clipboard, c.clipboard);
  EXPECT_EQ(ed.editor.Message(), c.message);
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.speaker.ShortTones(), c.tones);
  // A copy, or a cut refused at the empty end, leaves the bytes alike and so must not mark the
  // document as changed.
  EXPECT_EQ(ed.doc.changed, c.after != c.before);
}

const std::string kFour = "a\nb\nc\nd\n";
const std::string kCutOne = "Cut 1 line; Ctrl-P puts it in above the cursor's line";
// For two lines or more; the wording for one line differs in more than the number, so it has its
// own constant above. The number is the whole clipboard's, not the last cut's: two single cuts in
// a row end with "Cut 2 lines".
std::string CutMany(int n) {
  return "Cut " + std::to_string(n) + " lines; Ctrl-P puts them in above the cursor's line";
}
const std::string kPastedOne = "Pasted 1 line";

// Rows of the screen: line n (from 0) stands on row n + 2.
Input Press(int line) { return Click(kFirstTextRow + line, 1); }
// Lets go at column 3 although Press is at column 1. Only the lines count for a selection:
// Press(1) and Release(1) select nothing, while Press(1) and Release(2) select b and c.
Input Release(int line) { return Mouse(MouseButton::Left, kFirstTextRow + line, 3, false); }

INSTANTIATE_TEST_SUITE_P(
    Keys, CuttingAndPasting,
    ::testing::Values(
        LinesCase{"CutTheLine", kFour, Script{key::Down, key::CtrlK}, "a\nc\nd\n", {"b"}, kCutOne, 1},
        LinesCase{
            "CutsInARowGather", kFour, Script{key::Down, key::CtrlK, key::CtrlK}, "a\nd\n", {"b", "c"}, CutMany(2), 1},
        LinesCase{"AnotherKeyBetweenStartsAnew",
                  kFour,
                  Script{key::Down, key::CtrlK, key::Down, key::CtrlK},
                  "a\nc\n",
                  {"d"},
                  kCutOne,
                  2},
        LinesCase{"CutAndPasteMovesALine",
                  kFour,
                  Script{key::Down, key::CtrlK, key::Down, key::CtrlP},
                  "a\nc\nb\nd\n",
                  {"b"},
                  kPastedOne,
                  3},
        LinesCase{"PasteAgain",
                  kFour,
                  Script{key::Down, key::CtrlK, key::CtrlP, key::CtrlP},
                  "a\nb\nb\nc\nd\n",
                  {"b"},
                  kPastedOne,
                  3},
        LinesCase{"PasteAboveTheFirstLine",
                  kFour,
                  Script{key::Down, key::Down, key::CtrlK, key::CtrlHome, key::CtrlP},
                  "c\na\nb\nd\n",
                  {"c"},
                  kPastedOne,
                  1},
        LinesCase{"CutTheLastLine", "a\nb", Script{key::Down, key::CtrlK}, "a\n", {"b"}, kCutOne, 1},
        LinesCase{"TheLastLinePastedGetsTheFilesEnding",
                  "a\r\nb",
                  Script{key::Down, key::CtrlK, key::CtrlP},
                  "a\r\nb\r\n",
                  {"b"},
                  kPastedOne,
                  2},
        LinesCase{"CutTheOnlyLine", "abc", Script{key::CtrlK}, "", {"abc"}, kCutOne, 0},
        LinesCase{"CutTheEmptyEndOfTheFile",
                  "a\n",
                  Script{key::Down, key::CtrlK},
                  "a\n",
                  {},
                  "Nothing to cut here: this is the end of the file",
                  1,
                  1},
        LinesCase{"CutsGatherUpToTheEnd",
                  "a\nb\n",
                  Script{key::CtrlK, key::CtrlK, key::CtrlK},
                  "",
                  {"a", "b"},
                  "Nothing to cut here: this is the end of the file",
                  0,
                  1},
        LinesCase{"PasteWithNothingCut",
                  kFour,
                  Script{key::Down, key::CtrlP},
                  kFour,
                  {},
                  "Nothing to paste: Ctrl-K cuts a line, and Ctrl-C copies one",
                  1},
        LinesCase{"CtrlYLeavesTheClipboard",
                  kFour,
                  Script{key::Down, key::CtrlK, key::CtrlY, key::CtrlP},
                  "a\nb\nd\n",
                  {"b"},
                  kPastedOne,
                  2},
        LinesCase{"CopyTheLine",
                  kFour,
                  Script{key::Down, key::CtrlC, key::Down, key::Down, key::CtrlP},
                  "a\nb\nc\nb\nd\n",
                  {"b"},
                  kPastedOne,
                  4},
        LinesCase{"CopyOnTheEmptyEnd",
                  "a\n",
                  Script{key::Down, key::CtrlC},
                  "a\n",
                  {},
                  "Nothing to copy here: this is the end of the file",
                  1,
                  1},
        LinesCase{"SelectDownAndCut",
                  kFour,
                  Script{key::Down, key::ShiftDown, key::ShiftDown, key::CtrlK},
                  "a\n",
                  {"b", "c", "d"},
                  CutMany(3),
                  1},
        LinesCase{"SelectUpAndCut",
                  kFour,
                  Script{key::Down, key::Down, key::Down, key::ShiftUp, key::ShiftUp, key::CtrlK},
                  "a\n",
                  {"b", "c", "d"},
                  CutMany(3),
                  1},
        LinesCase{"ASelectionLeavesTheEmptyEnd",
                  kFour,
                  Join({{key::Down}, Repeat(key::ShiftDown, 6), {key::CtrlK}}),
                  "a\n",
                  {"b", "c", "d"},
                  CutMany(3),
                  1},
        LinesCase{"ASelectionWithTheLastLine",
                  "a\nb\nc",
                  Script{key::Down, key::ShiftDown, key::CtrlK},
                  "a\n",
                  {"b", "c"},
                  CutMany(2),
                  1},
        LinesCase{"ASelectionAtTheTopStays",
                  kFour,
                  Script{key::Down, key::ShiftUp, key::ShiftUp, key::CtrlK},
                  "c\nd\n",
                  {"a", "b"},
                  CutMany(2),
                  0},
        LinesCase{"MoveABlock",
                  kFour,
                  Script{key::ShiftDown, key::CtrlK, key::Down, key::CtrlP},
                  "c\na\nb\nd\n",
                  {"a", "b"},
                  "Pasted 2 lines",
                  3},
        LinesCase{"CopyASelection",
                  kFour,
                  Script{key::ShiftDown, key::CtrlC, key::CtrlEnd, key::CtrlP},
                  "a\nb\nc\nd\na\nb\n",
                  {"a", "b"},
                  "Pasted 2 lines",
                  6},
        LinesCase{
            "EscEndsTheSelection", kFour, Script{key::ShiftDown, key::Esc, key::CtrlK}, "a\nc\nd\n", {"b"}, kCutOne, 1},
        LinesCase{"AnotherKeyEndsTheSelection",
                  kFour,
                  Script{key::ShiftDown, key::Right, key::CtrlK},
                  "a\nc\nd\n",
                  {"b"},
                  kCutOne,
                  1},
        LinesCase{"DraggedLines", kFour, Inputs{Press(1), Release(2), key::CtrlK}, "a\nd\n", {"b", "c"}, CutMany(2), 1},
        LinesCase{"DraggedUpward",
                  kFour,
                  Inputs{Press(3), Release(1), key::CtrlC},
                  kFour,
                  {"b", "c", "d"},
                  "Copied 3 lines; Ctrl-P puts them in above the cursor's line",
                  1},
        LinesCase{"ReleasedBelowTheTextRows",
                  kFour,
                  Inputs{Press(2), Mouse(MouseButton::Left, kKeyRow, 3, false), key::CtrlK},
                  "a\nb\n",
                  {"c", "d"},
                  CutMany(2),
                  2},
        LinesCase{
            "AClickSelectsNothing", kFour, Inputs{Press(1), Release(1), key::CtrlK}, "a\nc\nd\n", {"b"}, kCutOne, 1},
        LinesCase{"AClickEndsASelection",
                  kFour,
                  Inputs{key::ShiftDown, Press(3), Release(3), key::CtrlK},
                  "a\nb\nc\n",
                  {"d"},
                  kCutOne,
                  3}),
    [](const auto& info) { return std::string(info.param.name); });

// Each cut and each paste is one step, however many lines; the cursor goes
// back to where it stood.
TEST(CutAndPaste, EachCutAndPasteIsOneStepToUndo) {
  InMemory ed(Numbered(30));
  ed.Keys({key::Down, key::ShiftDown, key::ShiftDown, key::CtrlK, key::CtrlK, key::Down, key::CtrlP});
  std::string moved = "line 1\nline 6\nline 2\nline 3\nline 4\nline 5\n";
  for (int i = 7; i <= 30; ++i) moved += "line " + std::to_string(i) + "\n";
  ASSERT_EQ(ed.Bytes(), moved);
  ed.Keys({key::CtrlU});  // the paste
  EXPECT_EQ(ed.Bytes().substr(0, 21), "line 1\nline 6\nline 7\n");
  EXPECT_EQ(ed.editor.Line(), 2u);
  ed.Keys({key::CtrlU});  // the second cut
  EXPECT_EQ(ed.Bytes().substr(0, 21), "line 1\nline 5\nline 6\n");
  EXPECT_EQ(ed.editor.Line(), 1u);
  ed.Keys({key::CtrlU});  // the selection's
  EXPECT_EQ(ed.Bytes(), Numbered(30));
  EXPECT_EQ(ed.editor.Line(), 3u);  // where the selection ended
  // With all three steps undone the bytes are the ones the document began with, so it must no
  // longer count as changed.
  EXPECT_FALSE(ed.doc.changed);
  // Ctrl-R does the undone steps again, oldest first; three are needed because there were two cuts
  // and one paste.
  ed.Keys({key::CtrlR, key::CtrlR, key::CtrlR});
  EXPECT_EQ(ed.Bytes(), moved);
}

// Selected lines stand marked across the whole row.
TEST(CutAndPaste, TheSelectionIsMarked) {
  InMemory ed(kFour);
  // The cursor's own line is where the selection starts: Down then Shift-Down marks b and c, not c
  // alone.
  ed.Keys({key::Down, key::ShiftDown});
  EXPECT_SCREEN(ed.Last().video, {.area = {kFirstTextRow, 1, 4, 6},
                                  .text = R"(
a
b
c
d
)",
                                  .attrs = R"(
......
mmmmmm
mmmmmm
......
)",
                                  .legend = {{'.', kTextAttr}, {'m', kMarkAttr}}});
  // The area compared above stops after six columns, so the far right of the row is looked at
  // here.
  EXPECT_EQ(ed.Last().video.AttrAt(kFirstTextRow + 2, 80), kMarkAttr);
  // Both ends are included and count from 0: {1, 2} is b and c.
  EXPECT_EQ(ed.editor.Selection(), (std::pair<std::size_t, std::size_t>{1, 2}));
  ed.Keys({key::Esc});
  EXPECT_EQ(ed.Last().video.AttrAt(kFirstTextRow + 1, 1), kTextAttr);
  EXPECT_EQ(ed.speaker.tones.size(), 0u);  // ESC ended the selection and did no more
}

}  // namespace
}  // namespace velt::ed::test
