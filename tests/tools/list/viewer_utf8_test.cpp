// Whole runs of the viewer on UTF-8 files: where the terminal shows UTF-8
// their characters stand as themselves, elsewhere byte by byte as ever;
// a file that is not valid UTF-8 throughout is PC text.
#include <gtest/gtest.h>

#include <string>

#include "list_harness.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

const std::string kWide = "\xE5\xBC\xA0";  // a CJK ideograph, two cells
const std::string kStroke = "\xC5\x82";    // l with stroke, not on the PC
const std::string kRecord = "M\xC3\xBCller, Jos\xC3\xA9 " + kWide + " Wa" + kStroke + "sa\n";

class ViewerUtf8 : public ::testing::Test {
 protected:
  // The glyph at (row, col) of the last screen, or "" when none stands there.
  std::string GlyphAt(int row, int col) const {
    const Utf8Glyph* glyph = run.video.GlyphAt(row, col);
    return glyph == nullptr ? "" : glyph->utf8;
  }
  TempFolder folder;
  ListRun run;
};

TEST_F(ViewerUtf8, CharactersStandAsThemselvesWhereTheTerminalShowsUtf8) {
  run.utf8 = true;
  ASSERT_FALSE(run.Run({folder.Write("names", kRecord)}, {}));
  // "Müller, José " in the PC's own codes, then the wide one in cells 14
  // and 15, then " Wał" with ł a glyph of its own.
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 13), "M\x81ller, Jos\x82 ");
  EXPECT_EQ(GlyphAt(kFirstTextRow, 14), kWide);
  EXPECT_EQ(GlyphAt(kFirstTextRow, 15), kWide) << "the cell it covers";
  EXPECT_EQ(run.video.Text(kFirstTextRow, 16, 3), " Wa");
  EXPECT_EQ(GlyphAt(kFirstTextRow, 19), kStroke);
  EXPECT_EQ(run.video.Text(kFirstTextRow, 20, 3), "sa ");
  EXPECT_EQ(run.video.Glyphs().size(), 2u);
}

TEST_F(ViewerUtf8, ElsewhereEveryByteIsItsGlyphAsEver) {
  run.utf8 = false;
  ASSERT_FALSE(run.Run({folder.Write("names", kRecord)}, {}));
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, static_cast<int>(kRecord.size()) - 1),
            kRecord.substr(0, kRecord.size() - 1));
  EXPECT_TRUE(run.video.Glyphs().empty());
}

TEST_F(ViewerUtf8, OneBadByteMakesTheFilePcText) {
  run.utf8 = true;
  const std::string text = kRecord + kRecord + "Jos\x82\n";  // one CP437 e-acute
  ASSERT_FALSE(run.Run({folder.Write("names", text)}, {}));
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, static_cast<int>(kRecord.size()) - 1),
            kRecord.substr(0, kRecord.size() - 1));
  EXPECT_EQ(run.video.Text(kFirstTextRow + 2, 1, 4), "Jos\x82");
  EXPECT_TRUE(run.video.Glyphs().empty());
}

// Each file is read by its own bytes: a UTF-8 file after a PC-text one.
TEST_F(ViewerUtf8, EachFileHasItsOwnReading) {
  run.utf8 = true;
  const std::string pc = folder.Write("pc", "Jos\x82\n");
  const std::string utf8 = folder.Write("utf8", kRecord);
  ASSERT_FALSE(run.Run({pc, utf8}, {key::PgDn}));
  EXPECT_EQ(run.waits[0].Text(kFirstTextRow, 1, 4), "Jos\x82");
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 13), "M\x81ller, Jos\x82 ");
  EXPECT_EQ(GlyphAt(kFirstTextRow, 14), kWide);
}

// Right moves by columns of the screen; a wide character cut by the left
// edge is a blank, and a match after wide ones is lit where it stands.
TEST_F(ViewerUtf8, ScrollingAndFindingCountCells) {
  run.utf8 = true;
  std::string line = "x";
  for (int i = 0; i < 50; ++i) line += kWide;  // cells 1 to 100
  line += "end\n";
  ASSERT_FALSE(run.Run({folder.Write("names", line)}, Join({{key::Right}, {"F"}, Keys("end"), {key::Enter}})));
  // 8 cells on, the edges cut the wide ones in cells 7 and 8, and 87 and 88.
  const Video& right = run.waits[1];
  EXPECT_EQ(right.GlyphAt(kFirstTextRow, 1), nullptr);
  EXPECT_EQ(right.CharAt(kFirstTextRow, 1), ' ');
  ASSERT_NE(right.GlyphAt(kFirstTextRow, 2), nullptr);
  EXPECT_EQ(right.GlyphAt(kFirstTextRow, 2)->cell, (kFirstTextRow - 1) * kScreenCols + 1);
  EXPECT_NE(right.GlyphAt(kFirstTextRow, 79), nullptr);
  EXPECT_EQ(right.GlyphAt(kFirstTextRow, 80), nullptr);
  EXPECT_EQ(right.CharAt(kFirstTextRow, 80), ' ');
  // Found: the line goes sideways so that cells 100 to 102 are seen.
  const Video& found = run.video;
  int lit = 0;
  for (int c = 1; c <= kScreenCols; ++c)
    if (found.AttrAt(kFirstTextRow, c) == kMatchAttr) ++lit;
  EXPECT_EQ(lit, 3);
  EXPECT_NE(found.RowText(kFirstTextRow).find("end"), std::string::npos);
}

// What is typed is looked for in each file's own reading: "JOSÉ" finds
// the PC's é and É in a file of PC text, and José's UTF-8 in the next file.
TEST_F(ViewerUtf8, ASearchFindsWhatIsTypedInEachFilesOwnReading) {
  run.utf8 = true;
  const std::string pc = folder.Write("pc", "Jos\x82 or JOS\x90\n");
  const std::string utf8 = folder.Write("utf8", kRecord);
  ASSERT_FALSE(run.Run({pc, utf8}, {"/", "J", "O", "S", "\xC3\x89", key::Enter, "n", "n"}));
  const auto& w = run.waits;
  EXPECT_EQ(w.at(5).Text(kKeyRow, 1, 11), " Find: JOS\x90") << "É stands as the PC's own code";
  const auto attrs = [](const Video& screen, int cells) {
    std::string plane;
    for (int col = 1; col <= cells; ++col)
      plane += screen.AttrAt(kFirstTextRow, col) == kMatchAttr        ? 'm'
               : screen.AttrAt(kFirstTextRow, col) == kOtherMatchAttr ? 'o'
                                                                      : '.';
    return plane;
  };
  EXPECT_EQ(attrs(w.at(6), 16), "mmmm....oooo....");
  EXPECT_EQ(attrs(w.at(7), 16), "oooo....mmmm....");
  EXPECT_EQ(run.viewer->FileNumber(), 1u);
  EXPECT_EQ(attrs(w.at(8), 16), "........mmmm....") << "Müller, José: the J in cell 9";
}

// A character that code page 437 lacks cannot stand in a file of PC text:
// said so, not looked for as other bytes.  In a UTF-8 file it is found.
TEST_F(ViewerUtf8, ACharacterAPcTextFileCannotHoldIsSaidSo) {
  const std::string euro = "\xE2\x82\xAC";
  run.utf8 = true;
  ASSERT_FALSE(run.Run({folder.Write("pc", "5 EUR\n")}, {"/", euro, key::Enter}));
  EXPECT_EQ(run.waits.at(2).GlyphAt(kKeyRow, 8)->utf8, euro);  // on the prompt as itself
  const Video& said = run.waits.back();
  EXPECT_EQ(said.Text(kKeyRow, 1, 2), " \"");
  EXPECT_EQ(said.GlyphAt(kKeyRow, 3)->utf8, euro);
  const std::string rest = "\" cannot stand in a file read as PC text";
  EXPECT_EQ(said.Text(kKeyRow, 4, static_cast<int>(rest.size())), rest);

  ListRun found;
  found.utf8 = true;
  ASSERT_FALSE(found.Run({folder.Write("utf8", "price 5 " + euro + " or 5 " + euro + "\n")}, {"/", euro, key::Enter}));
  EXPECT_EQ(found.video.AttrAt(kFirstTextRow, 9), kMatchAttr);
  EXPECT_EQ(found.video.AttrAt(kFirstTextRow, 10), kTextAttr);
  EXPECT_EQ(found.video.AttrAt(kFirstTextRow, 16), kOtherMatchAttr);
}

TEST_F(ViewerUtf8, ATenMegabyteLineOfMultibyteCharacters) {
  run.utf8 = true;
  std::string line;
  line.reserve(10u << 20);
  while (line.size() < (10u << 20)) line += kWide + "\xC3\xA9";
  ASSERT_FALSE(run.Run({folder.Write("names", line + "\n")}, {key::Right, key::End}));
  EXPECT_EQ(run.waits[0].Glyphs().size(), 27u) << "27 wide ones and 26 e-acutes fill the 80 cells";
  EXPECT_EQ(run.waits[1].Text(kFirstTextRow, 1, 1), "\x82") << "8 cells on: an e-acute at the edge";
  EXPECT_NE(run.waits[1].RowText(kStatusRow).find("columns 9-88"), std::string::npos);
}

}  // namespace
}  // namespace velt::list::test
