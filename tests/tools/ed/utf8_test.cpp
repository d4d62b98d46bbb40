// ed on the files people keep today: a UTF-8 file is edited in characters
// and keeps what is typed as typed; a PC-text file keeps the PC's codes and
// refuses a character code page 437 lacks; an ASCII or new file takes UTF-8
// where the terminal shows it.
#include <gtest/gtest.h>

#include <ostream>

#include "common/text/text_encoding.h"
#include "ed_harness.h"
#include "startup.h"

namespace velt::ed::test {
namespace {

using tools::Encoding;

const std::string kUe = "\xC3\xBC", kEacute = "\xC3\xA9", kEacuteCapital = "\xC3\x89";
const std::string kStroke = "\xC5\x82";    // l with stroke: not on the PC
const std::string kWide = "\xE5\xBC\xA0";  // a CJK ideograph: two cells, one column
const std::string kAcute = "\xCC\x81";     // a combining acute

TEST(EditingEncoding, TheRuleWithTheTerminal) {
  const struct {
    const char* name;
    std::string bytes;
    bool utf8Terminal;
    Encoding encoding;
  } cases[] = {
      {"UTF-8 file", "M" + kUe + "ller\n", true, Encoding::Utf8},
      {"ASCII file takes UTF-8", "Smith\r\n", true, Encoding::Utf8},
      {"new or empty file takes UTF-8", "", true, Encoding::Utf8},
      {"PC text", "M\x81ller\n", true, Encoding::PcText},
      {"UTF-8 but one bad byte", "M" + kUe + "ller\nJos\x82\n", true, Encoding::PcText},
      {"UTF-8 cut at the end", "M" + kUe + "ller\xC3", true, Encoding::PcText},
      {"an overlong form", "\xC0\xAF", true, Encoding::PcText},
      {"a surrogate", "\xED\xA0\x80", true, Encoding::PcText},
      {"UTF-8 without a UTF-8 terminal", "M" + kUe + "ller\n", false, Encoding::PcText},
      {"ASCII without a UTF-8 terminal", "Smith\n", false, Encoding::PcText},
  };
  for (const auto& c : cases) EXPECT_EQ(EditingEncoding(c.bytes, c.utf8Terminal), c.encoding) << c.name;
}

struct TypingCase {
  const char* name;
  std::string before;
  Encoding encoding;
  Script keys;
  std::string after;
  int tones = 0;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, WhatIsTypedIsStoredInTheFilesReading) {
  const TypingCase& c = GetParam();
  InMemory ed(c.before, true, c.encoding);
  EXPECT_FALSE(ed.Keys(c.keys));
  EXPECT_EQ(ed.Bytes(), c.after);
  EXPECT_EQ(ed.speaker.ShortTones(), c.tones);
}

constexpr Encoding kUtf8 = Encoding::Utf8;
constexpr Encoding kPc = Encoding::PcText;

INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    ::testing::Values(
        TypingCase{"Utf8KeepsWhatIsTyped",
                   "Jos\n",
                   kUtf8,
                   {key::End, kEacute, kStroke, kWide},
                   "Jos" + kEacute + kStroke + kWide + "\n"},
        TypingCase{"AsciiFileTakesUtf8", "Smith\n", kUtf8, {kUe}, kUe + "Smith\n"},
        TypingCase{"PcTextKeepsThePcCode", "Jos\n", kPc, {key::End, kEacute, kEacuteCapital}, "Jos\x82\x90\n"},
        TypingCase{"PcTextRefusesWhatItLacks", "Jos\n", kPc, {key::End, kStroke, kWide, "x"}, "Josx\n", 2},
        // Columns are characters: Right steps over a whole one, Del and
        // Backspace take a whole one, marks and all.
        TypingCase{"RightStepsOverACharacter",
                   "\xC3\xA9" + kWide + "e" + kAcute + "z\n",
                   kUtf8,
                   {key::Right, key::Right, key::Right, "!"},
                   "\xC3\xA9" + kWide + "e" + kAcute + "!z\n"},
        TypingCase{"DelTakesAWholeCharacter", kWide + "e" + kAcute + "z\n", kUtf8, {key::Del, key::Del}, "z\n"},
        TypingCase{"BackspaceTakesAWholeCharacter",
                   "a" + kEacute + "b\n",
                   kUtf8,
                   {key::Right, key::Right, key::Backspace},
                   "ab\n"},
        TypingCase{"TypingPastTheEndCountsCharacters", kEacute + kEacute + "\n", kUtf8,
                   Join({Repeat(key::Right, 4), {"x"}}), kEacute + kEacute + "  x\n"},
        TypingCase{"EnterSplitsBetweenCharacters",
                   kEacute + kWide + "\n",
                   kUtf8,
                   {key::Right, key::Enter},
                   kEacute + "\n" + kWide + "\n"},
        // Overwrite keeps the record's columns whatever the bytes.
        TypingCase{"OverwriteReplacesACharacter", "M" + kUe + "ller\n", kUtf8, {key::Ins, key::Right, "u"}, "Muller\n"},
        TypingCase{"OverwriteWithAWiderOne", "Muller\n", kUtf8, {key::Ins, key::Right, kUe}, "M" + kUe + "ller\n"},
        TypingCase{"OverwriteBackspaceBlanks",
                   "Jos" + kEacute + "!\n",
                   kUtf8,
                   {key::Ins, key::End, key::Left, key::Backspace},
                   "Jos !\n"},
        // A combining mark goes with the character before the cursor.
        TypingCase{"AMarkGoesWithTheCharacterBefore", "ex\n", kUtf8, {key::Right, kAcute, "y"}, "e" + kAcute + "yx\n"},
        TypingCase{
            "AMarkInOverwriteReplacesNothing", "ex\n", kUtf8, {key::Ins, key::Right, kAcute}, "e" + kAcute + "x\n"},
        TypingCase{"PcTextRefusesAMark", "ex\n", kPc, {key::Right, kAcute}, "ex\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Typing, ARefusedCharacterLeavesANoteAndTheFileUnchanged) {
  InMemory ed("Jos\n", true, kPc);
  EXPECT_FALSE(ed.Keys({key::End, kStroke}));
  EXPECT_FALSE(ed.doc.changed);
  EXPECT_NE(ed.Last().video.RowText(kKeyRow).find("Not typed: this PC text file (code page 437) has no code for"),
            std::string::npos)
      << ed.Last().video.RowText(kKeyRow);
  EXPECT_EQ(ed.editor.Column(), 3u);
}

TEST(Utf8Typing, UndoTakesTypedCharactersBackToTheBytesOpened) {
  const std::string opened = "M" + kUe + "ller\n";
  InMemory ed(opened, true, kUtf8);
  EXPECT_FALSE(ed.Keys({key::End, kEacute, kWide, key::Left, key::Backspace, key::Down, key::CtrlU}));
  EXPECT_EQ(ed.Bytes(), opened);
  EXPECT_FALSE(ed.doc.changed);
}

// The status line's column, its field and the cursor's cell all count
// characters: "Müller, José" is 12 columns whatever its bytes.
TEST(Utf8Screen, ColumnsFieldsAndTheCursorCountCharacters) {
  const std::string name = "M" + kUe + "ller, Jos" + kEacute;  // 12 characters, 14 bytes
  const std::string record = name + std::string(13, ' ') + "NET-SOUTH\n";
  InMemory ed(record, true, kUtf8);
  EXPECT_FALSE(ed.Keys(Repeat(key::Right, 25)));
  const std::string status = ed.Last().video.RowText(kStatusRow);
  EXPECT_NE(status.find("Col 26 "), std::string::npos) << status;
  EXPECT_NE(status.find("Network 26-36"), std::string::npos) << status;
  EXPECT_EQ(ed.Last().video.CursorCol(), 26);
  EXPECT_EQ(ed.Last().video.Text(kFirstTextRow, 26, 9), "NET-SOUTH");
  EXPECT_EQ(ed.Last().video.Text(kFirstTextRow, 1, 12), "M\x81ller, Jos\x82");
}

TEST(Utf8Screen, CharactersTheCodePageLacksAreGlyphsAndWideOnesTakeTwoCells) {
  InMemory ed(kWide + "x" + kStroke + "e" + kAcute + "\n", true, kUtf8);
  EXPECT_FALSE(ed.Keys({key::End}));
  const Video& video = ed.Last().video;
  ASSERT_NE(video.GlyphAt(kFirstTextRow, 1), nullptr);
  EXPECT_EQ(video.GlyphAt(kFirstTextRow, 1)->utf8, kWide);
  EXPECT_TRUE(video.GlyphAt(kFirstTextRow, 1)->wide);
  EXPECT_EQ(video.CharAt(kFirstTextRow, 3), 'x');
  ASSERT_NE(video.GlyphAt(kFirstTextRow, 4), nullptr);
  EXPECT_EQ(video.GlyphAt(kFirstTextRow, 4)->utf8, kStroke);
  ASSERT_NE(video.GlyphAt(kFirstTextRow, 5), nullptr);
  EXPECT_EQ(video.GlyphAt(kFirstTextRow, 5)->utf8, "e" + kAcute);
  // Four characters: the cursor after them is in column 5, cell 6.
  EXPECT_NE(video.RowText(kStatusRow).find("Col 5 "), std::string::npos) << video.RowText(kStatusRow);
  EXPECT_EQ(video.CursorCol(), 6);
}

TEST(Utf8Screen, ALineOfWideCharactersScrollsSoThatTheCursorIsSeen) {
  std::string line;
  for (int i = 0; i < 60; ++i) line += kWide;  // 60 columns, 120 cells
  InMemory ed(line + "\n", true, kUtf8);
  EXPECT_FALSE(ed.Keys({key::End, key::Left}));
  // After End the cursor stands past the last one, which is shown before it.
  const Video& end = ed.waits[1].video;
  ASSERT_LE(end.CursorCol(), kScreenCols);
  ASSERT_NE(end.GlyphAt(kFirstTextRow, end.CursorCol() - 1), nullptr);
  EXPECT_EQ(end.GlyphAt(kFirstTextRow, end.CursorCol()), nullptr);
  // After Left it stands on the last one, whole on the screen.
  const Video& left = ed.waits[2].video;
  ASSERT_LT(left.CursorCol(), kScreenCols);
  const Utf8Glyph* under = left.GlyphAt(kFirstTextRow, left.CursorCol());
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->cell, (kFirstTextRow - 1) * kScreenCols + left.CursorCol() - 1) << "its first cell";
  EXPECT_NE(left.RowText(kStatusRow).find("Col 60 "), std::string::npos) << left.RowText(kStatusRow);
}

// A click on either half of a wide character puts the cursor on it.
TEST(Utf8Screen, AClickCountsCells) {
  const struct {
    int cell;
    std::size_t column;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {10, 7}};
  for (const auto& c : cases) {
    InMemory ed(kWide + kWide + "x\n", true, kUtf8);
    EXPECT_FALSE(ed.Keys({Click(kFirstTextRow, c.cell)}));
    EXPECT_EQ(ed.editor.Column(), c.column) << "cell " << c.cell;
  }
}

TEST(Utf8Screen, WithoutAUtf8TerminalEveryByteIsItsGlyphAsEver) {
  Harness ed(false);
  TempFolder folder;
  const std::string path = folder.Write("notes", "M" + kUe + "ller\n");
  EXPECT_FALSE(ed.RunFile(path, {key::End}));
  EXPECT_EQ(ed.Last().video.Text(kFirstTextRow, 1, 7), "M" + kUe + "ller");
  EXPECT_TRUE(ed.Last().video.Glyphs().empty());
  EXPECT_NE(ed.Last().video.RowText(kStatusRow).find("Col 8 "), std::string::npos);
}

TEST(Utf8Find, CaseBlindInTheFilesReading) {
  InMemory utf8("x\nM" + kUe + "ller, Jos" + kEacute + "\n", true, kUtf8);
  EXPECT_FALSE(utf8.Keys({key::CtrlF, "J", "O", "S", kEacuteCapital, key::Enter}));
  EXPECT_EQ(utf8.editor.Line(), 1u);
  EXPECT_EQ(utf8.editor.Column(), 8u) << "the column counts characters";
  EXPECT_EQ(utf8.waits[5].video.Text(kKeyRow, 1, 12), " Find: JOS\x90 ") << "the PC's own code shows it";
  // PC text: the É typed is looked for as the PC's 0x90, and finds 0x82.
  InMemory pc("x\nJos\x82\n", true, kPc);
  EXPECT_FALSE(pc.Keys({key::CtrlF, "j", "o", "s", kEacuteCapital, key::Enter}));
  EXPECT_EQ(pc.editor.Line(), 1u);
  EXPECT_EQ(pc.editor.Column(), 0u);
  InMemory refused("x\n", true, kPc);
  EXPECT_FALSE(refused.Keys({key::CtrlF, kStroke}));
  EXPECT_EQ(refused.speaker.ShortTones(), 1);
  EXPECT_EQ(refused.Last().video.RowText(kKeyRow).substr(0, 8), " Find:  ");
}

TEST(Utf8Find, NotFoundQuotesTheTextAsItLooks) {
  InMemory ed("x\n", true, kUtf8);
  EXPECT_FALSE(ed.Keys({key::CtrlF, kStroke, key::Enter}));
  const Video& video = ed.Last().video;
  EXPECT_EQ(video.Text(kKeyRow, 1, 13), " Not found: \"");
  ASSERT_NE(video.GlyphAt(kKeyRow, 14), nullptr);
  EXPECT_EQ(video.GlyphAt(kKeyRow, 14)->utf8, kStroke);
}

// A paste is stored as typing stores it: in UTF-8 as it came, in PC text
// as the PC's codes, and a character PC text lacks is left out with a note.
TEST(Utf8Typing, APasteInTheFilesReading) {
  const std::string pasted = kEacute + "\xE2\x82\xAC" + kStroke + "\n" + kWide;  // é€ł, a break, a wide one
  InMemory utf8("\n", true, kUtf8);
  EXPECT_FALSE(utf8.Keys({Paste(pasted)}));
  EXPECT_EQ(utf8.Bytes(), kEacute + "\xE2\x82\xAC" + kStroke + "\n" + kWide + "\n");
  EXPECT_EQ(utf8.editor.Column(), 1u);
  InMemory pc("\n", true, kPc, true);
  EXPECT_FALSE(pc.Keys({Paste(pasted), "!"}));
  EXPECT_EQ(pc.Bytes(), "\x82\n!\n");
  EXPECT_NE(pc.waits[1].video.RowText(kKeyRow).find("Not pasted: 3 character(s)"), std::string::npos)
      << pc.waits[1].video.RowText(kKeyRow);
}

TEST(Utf8Typing, ATenMegabyteLineOfMultibyteCharacters) {
  std::string line;
  line.reserve(10u << 20);
  while (line.size() < (10u << 20)) line += kWide + kEacute;
  InMemory ed(line + "\n", true, kUtf8);
  EXPECT_FALSE(ed.Keys({key::End, "!", key::Backspace, key::Backspace, key::Home, key::Del}));
  const std::size_t characters = line.size() / 5 * 2;
  EXPECT_EQ(
      ed.waits[1].video.RowText(kStatusRow).find("Col " + std::to_string(characters + 1) + " ") != std::string::npos,
      true)
      << ed.waits[1].video.RowText(kStatusRow);
  EXPECT_EQ(ed.Bytes(), line.substr(3, line.size() - 5) + "\n");
}

}  // namespace
}  // namespace velt::ed::test
