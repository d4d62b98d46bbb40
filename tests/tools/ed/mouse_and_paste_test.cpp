// The mouse and pastes in the editor: a paste is typed text and one step
// to undo, never keys; a left click puts the cursor on the character
// clicked; the wheel scrolls the text under the cursor.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

std::string Row(const Video& video, int row) { return video.RowText(row); }

struct PasteCase {
  const char* name;
  std::string before;
  Script keys;  // before the paste
  std::string pasted;
  std::string after;
  std::size_t line, column;  // the cursor after the paste, 0-based
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class Pasting : public ::testing::TestWithParam<PasteCase> {};

// As the same text typed would, without a tone; one Ctrl-U takes it all
// back, cursor and all, and Ctrl-R makes it again.
TEST_P(Pasting, IsTypedTextAndOneStepToUndo) {
  const PasteCase& c = GetParam();
  InMemory ed(c.before, true, tools::Encoding::PcText, true);  // PC text, the terminal in UTF-8
  ed.Keys(c.keys);
  const std::size_t line = ed.editor.Line();
  const std::size_t column = ed.editor.Column();
  ed.Keys({Paste(c.pasted)});
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.editor.Column(), c.column);
  EXPECT_EQ(ed.doc.changed, c.after != c.before);
  EXPECT_TRUE(ed.speaker.tones.empty());
  if (c.after == c.before) return;
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.Bytes(), c.before);
  EXPECT_EQ(ed.editor.Line(), line);
  EXPECT_EQ(ed.editor.Column(), column);
  EXPECT_FALSE(ed.doc.changed);
  ed.Keys({key::CtrlR});
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.editor.Column(), c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, Pasting,
    ::testing::Values(PasteCase{"InTheLine", "abc\n", {key::Right}, "XY", "aXYbc\n", 0, 3},
                      PasteCase{"LineBreaksSplitInTheFilesOwnEndings",
                                "ab\r\ncd\r\n",
                                {key::Right},
                                "1\n2\r\n3\r4",
                                "a1\r\n2\r\n3\r\n4b\r\ncd\r\n",
                                3,
                                1},
                      PasteCase{"ABreakAtTheEnd", "ab\n", {key::End}, "x\r\n", "abx\n\n", 1, 0},
                      PasteCase{"OnlyBreaks", "ab\n", {key::Right}, "\n\r\n\r", "a\n\n\nb\n", 3, 0},
                      PasteCase{"TabsKept", "ab\n", {key::Right}, "\t1\t", "a\t1\tb\n", 0, 4},
                      PasteCase{"NoKeyActsInIt",
                                "abc\n",
                                {},
                                "\x19\x15\x12\x04\x06\x1b[A\x1bq\x7f\x08\x03\x1a"
                                "Z",
                                "[AqZabc\n",
                                0,
                                4},
                      PasteCase{"OverwriteAsTyped", "abcd\n", {key::Ins, key::Right}, "XYZ\nW", "aXYZ\nW\n", 1, 1},
                      PasteCase{"PastTheEndFillsBlanks", "ab\n", Repeat(key::Right, 4), "Q", "ab  Q\n", 0, 5},
                      PasteCase{"UTF8AsTypedOne", "\n", {}, "\xc3\xa9\xe2\x94\x82\xe2\x82\xac", "\x82\xb3\n", 0, 2},
                      PasteCase{"IntoAFileWithoutEndings", "ab", {key::End}, "c\nd", "abc\nd", 1, 1},
                      PasteCase{"NothingToType", "ab\n", {}, "\x1b\x07", "ab\n", 0, 0},
                      PasteCase{"Empty", "ab\n", {}, "", "ab\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Typing before and after a paste is a step of its own.
TEST(Paste, TypingAroundItStaysApart) {
  InMemory ed("abc\n");
  ed.Keys({"1", Paste("P\nQ"), "2"});
  ASSERT_EQ(ed.Bytes(), "1P\nQ2abc\n");
  const std::vector<std::string> undone{"1P\nQabc\n", "1abc\n", "abc\n"};
  for (const std::string& bytes : undone) {
    ed.Keys({key::CtrlU});
    EXPECT_EQ(ed.Bytes(), bytes);
  }
}

// A megabyte of lines goes in whole, and out again with one undo.
TEST(Paste, AMegabyteOfLinesIsOnePaste) {
  std::string pasted;
  while (pasted.size() < (std::size_t{1} << 20)) pasted += std::string(63, 'x') + "\n";
  InMemory ed("end\n");
  ed.Keys({Paste(pasted)});
  EXPECT_EQ(ed.Bytes(), pasted + "end\n");
  EXPECT_EQ(ed.editor.Line(), pasted.size() / 64);
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.Bytes(), "end\n");
}

// The status line follows the cursor.  Below the last line is the last
// line; a click off the text rows, another button and a release do nothing.
TEST(Mouse, ALeftClickPutsTheCursorOnTheCharacterClicked) {
  struct Case {
    const char* name;
    Inputs script;
    std::size_t line, column;
  };
  const std::string wide = std::string(150, 'w') + "\n";
  const std::vector<Case> cases{
      {"on a character", {Click(4, 3)}, 2, 2},
      {"on the first cell", {key::Down, Click(2, 1)}, 0, 0},
      {"on the last cell", {Click(24, 80)}, 22, 79},
      {"after the view moved down", {key::PgDn, Click(2, 1)}, 22, 0},
      {"past the end of a line", {Click(3, 60)}, 1, 59},
      {"below the last line", {key::CtrlEnd, key::PgDn, Click(20, 5)}, 40, 4},
      {"the status row", {Click(1, 10)}, 0, 0},
      {"the key row", {Click(25, 10)}, 0, 0},
      {"off the screen", {Click(26, 10), Click(5, 81), Click(0, 0)}, 0, 0},
      {"a right click", {RightClick(5, 5)}, 0, 0},
      {"a middle click", {Mouse(MouseButton::Middle, 5, 5)}, 0, 0},
      {"a release", {Mouse(MouseButton::Left, 5, 5, false)}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InMemory ed(Numbered(40));
    ed.Keys(c.script);
    EXPECT_EQ(ed.editor.Line(), c.line);
    EXPECT_EQ(ed.editor.Column(), c.column);
    const std::string status = Row(ed.Last().video, kStatusRow);
    EXPECT_NE(status.find("Line " + std::to_string(c.line + 1) + " "), std::string::npos) << status;
    EXPECT_NE(status.find("Col " + std::to_string(c.column + 1) + " "), std::string::npos) << status;
    EXPECT_EQ(ed.Bytes(), Numbered(40));
    EXPECT_TRUE(ed.speaker.tones.empty());
  }

  InMemory sideways("short\n" + wide);
  sideways.Keys({key::Down, key::End, Click(2, 3)});  // the view stands from column 81
  EXPECT_EQ(sideways.editor.Line(), 0u);
  EXPECT_EQ(sideways.editor.Column(), 82u);
}

// The text moves three lines under the cursor, which keeps its row on the
// screen, as far as the last line can still stand on the bottom row.
TEST(Mouse, TheWheelScrollsTheTextUnderTheCursor) {
  const Input down = Mouse(MouseButton::WheelDown, 10, 10);
  const Input up = Mouse(MouseButton::WheelUp, 10, 10);
  struct Case {
    const char* name;
    int lines;  // in the file
    Inputs script;
    std::string top;  // the first text row
    std::size_t line;
  };
  const std::vector<Case> cases{
      {"down", 100, {key::Down, down}, "line 4 ", 4},
      {"down twice", 100, {down, down}, "line 7 ", 6},
      {"down and up", 100, {down, up}, "line 1 ", 0},
      {"up at the top", 100, {key::Down, up}, "line 1 ", 1},
      {"up near the top", 100, {down, key::Down, up, up}, "line 1 ", 1},
      {"down near the end", 26, {down, down}, "line 5 ", 4},  // 27 lines: the empty one after the last break
      {"a file that fits the screen", 10, {key::Down, down}, "line 1 ", 1},
      {"after PgDn showed the end", 30, {key::PgDn, down}, "line 23 ", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InMemory ed(Numbered(c.lines));
    ed.Keys(c.script);
    EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, c.top.size()), c.top);
    EXPECT_EQ(ed.editor.Line(), c.line);
    EXPECT_NE(Row(ed.Last().video, kStatusRow).find("Line " + std::to_string(c.line + 1) + " "), std::string::npos);
    EXPECT_TRUE(ed.speaker.tones.empty());
  }
}

// In the windows over the text, which take keys only, a paste is dropped
// with the short tone: it can neither answer nor leave.
TEST(Paste, AWindowDropsItWithTheShortTone) {
  InMemory ed("abc\n");
  ed.Keys({"x", key::F3, Paste("q"), Paste("e"), key::Esc, Paste("Z")});
  EXPECT_FALSE(ed.editor.Done());
  EXPECT_EQ(ed.Bytes(), "xZabc\n");
  EXPECT_EQ(ed.speaker.ShortTones(), 2);
}

}  // namespace
}  // namespace velt::ed::test
