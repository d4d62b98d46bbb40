// What the editor shows: the text as CP437 cells, the status line, and the
// cursor keys moving over a long file.
#include <gtest/gtest.h>

#include <ostream>

#include "ed_harness.h"
#include "harness/golden_screen.h"

namespace velt::ed::test {
namespace {

// Scripted keys drive an in-memory editor, and the video it last drew is checked for text,
// attributes and cursor place. Each test builds an InMemory from the file's bytes, sends keys and
// then reads Last().video; an empty script still leaves a drawn screen to read. Two parameterized
// suites walk the cursor, one along a long line for the status line's field names, the other over
// a numbered file for cursor and scroll position. Screen rows and columns count from 1, while the
// editor's own line and column count from 0.
TEST(Screen, EveryByteIsItsCp437Glyph) {
  std::string high;
  // 128 to 207 are 80 values, so this line fills the row exactly from edge to edge.
  for (int b = 128; b < 208; ++b) high.push_back(static_cast<char>(b));
  std::string low;
  // The line feed is left out because it would end the line, so 31 bytes remain. The last is 31,
  // not a CR, so the ending added after it stays a plain LF.
  for (int b = 0; b < 32; ++b)
    if (b != '\n') low.push_back(static_cast<char>(b));
  InMemory ed(high + "\n" + low + "\n");
  ed.Keys({});
  const Video& video = ed.Last().video;
  for (int i = 0; i < 80; ++i) ASSERT_EQ(video.CharAt(kFirstTextRow, i + 1), 128 + i) << i;
  for (std::size_t i = 0; i < low.size(); ++i)
    ASSERT_EQ(video.CharAt(kFirstTextRow + 1, static_cast<int>(i) + 1), static_cast<unsigned char>(low[i]));
  EXPECT_EQ(video.AttrAt(kFirstTextRow, 1), kTextAttr);
}

struct FieldCase {
  int column;  // 1-based
  // Field name and column range as the status line prints them; empty means that none of the names
  // may appear.
  std::string shown;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its column.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.column; }

class StatusField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(StatusField, NamesTheRecordFieldOfTheColumn) {
  const FieldCase& c = GetParam();
  InMemory ed(std::string(90, 'x') + "\n");
  // The cursor starts in column 1, so column 26 takes 25 presses and column 1 none.
  ed.Keys(Repeat(key::Right, c.column - 1));
  const std::string status = Row(ed.Last().video, kStatusRow);
  // The space after the number keeps "Col 5" from matching "Col 50".
  EXPECT_NE(status.find("Col " + std::to_string(c.column) + " "), std::string::npos) << status;
  for (const char* name : {"User name", "Network", "Cable", "Port", "Department"}) {
    // Every name is looked for, so a wrong field shown beside the right one fails too.
    const bool expected = !c.shown.empty() && c.shown.starts_with(name);
    EXPECT_EQ(status.find(name) != std::string::npos, expected) << name << " in: " << status;
  }
  if (!c.shown.empty()) {
    EXPECT_NE(status.find(c.shown), std::string::npos) << status;
  }
}

// The cases take the first and last column of fields and the gaps beside them, where an off-by-one
// in a range would show: 24 is still User name, 25 is nothing, 26 is Network.
INSTANTIATE_TEST_SUITE_P(Columns, StatusField,
                         ::testing::Values(FieldCase{1, "User name 1-24"}, FieldCase{24, "User name 1-24"},
                                           FieldCase{25, ""}, FieldCase{26, "Network 26-36"},
                                           FieldCase{36, "Network 26-36"}, FieldCase{37, ""}, FieldCase{49, ""},
                                           FieldCase{50, "Cable 50-53"}, FieldCase{53, "Cable 50-53"},
                                           FieldCase{55, ""}, FieldCase{56, "Port 56-58"}, FieldCase{58, "Port 56-58"},
                                           FieldCase{59, ""}, FieldCase{68, "Department 68-78"},
                                           FieldCase{78, "Department 68-78"}, FieldCase{79, ""}));

const AttrLegend kStatusLegend{{'s', kStatusAttr}};
// The status row and the last row, one colour from end to end.
constexpr std::string_view kStatusAttrs =
    "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss";

TEST(Screen, StatusLineShowsNameStateLineColumnAndMode) {
  InMemory ed("abc\ndef\n");
  ed.Keys({});
  EXPECT_SCREEN(ed.Last().video,
                {.area = {kStatusRow, 1, 1, 80},
                 .text = " WIRDAT                  Unchanged  Line 1       Col 1     INS  User name 1-24",
                 .attrs = kStatusAttrs,
                 .legend = kStatusLegend});

  // Ins switches to overwriting, so Z replaces the d of "def" and the cursor moves on to column 2.
  ed.Keys(Join({{key::Down, key::Ins}, Keys("Z")}));
  EXPECT_SCREEN(ed.Last().video,
                {.area = {kStatusRow, 1, 1, 80},
                 .text = " WIRDAT                  Changed    Line 2       Col 2     OVR  User name 1-24",
                 .attrs = kStatusAttrs,
                 .legend = kStatusLegend});
  // Inserting would have given "Zdef"; the blank after "Zef" shows that the line did not grow.
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow + 1).substr(0, 4), "Zef ");
}

TEST(Screen, ANewFileSaysSo) {
  InMemory ed("", false);
  ed.Keys({});
  EXPECT_SCREEN(ed.Last().video,
                {.area = {kStatusRow, 1, 1, 80},
                 .text = " WIRDAT                  New file   Line 1       Col 1     INS  User name 1-24"});
}

TEST(Screen, TheTextCursorStandsAtTheEditingCursor) {
  InMemory ed("abc\ndef\n");
  ed.Keys({key::Down, key::Right, key::Right});
  EXPECT_EQ(ed.Last().video.CursorRow(), kFirstTextRow + 1);
  EXPECT_EQ(ed.Last().video.CursorCol(), 3);
}

struct Motion {
  const char* name;
  Script keys;
  std::size_t line, col;  // where the cursor ends, 0-based
  std::string topRow;     // what the first text row then shows
};

void PrintTo(const Motion& c, std::ostream* os) { *os << c.name; }

class Moving : public ::testing::TestWithParam<Motion> {};

TEST_P(Moving, CursorAndView) {
  const Motion& c = GetParam();
  InMemory ed(Numbered(1000));
  ed.Keys(c.keys);
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.editor.Column(), c.col);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, c.topRow.size()), c.topRow);
  EXPECT_FALSE(ed.doc.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Moving,
    ::testing::Values(Motion{"UpAtTheTopStays", {key::Up, key::Left}, 0, 0, "line 1 "},
                      Motion{"DownScrollsAtTheBottom", Repeat(key::Down, 23), 23, 0, "line 2 "},
                      Motion{"PgDn", {key::PgDn}, 22, 0, "line 23 "},
                      Motion{"PgDnThenPgUp", {key::PgDn, key::PgDn, key::PgUp}, 22, 0, "line 23 "},
                      Motion{"PgUpAtTheTop", {key::Down, key::PgUp}, 0, 0, "line 1 "},
                      Motion{"CtrlEnd", {key::CtrlEnd}, 1000, 0, "line 979 "},
                      Motion{"CtrlEndThenUp", {key::CtrlEnd, key::Up}, 999, 0, "line 979 "},
                      Motion{"CtrlHome", {key::CtrlEnd, key::Right, key::CtrlHome}, 0, 0, "line 1 "},
                      Motion{"EndAndHome", {key::Down, key::End}, 1, 6, "line 1 "},
                      Motion{"Home", {key::End, key::Home}, 0, 0, "line 1 "},
                      Motion{"ColumnKeptOverShortLines", Join({Repeat(key::Right, 9), {key::Down}}), 1, 9, "line 1 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Screen, LongLinesScrollSideways) {
  std::string line;
  for (int i = 0; i < 20; ++i) line += "<" + std::to_string(10 + i) + "->";  // 5 bytes each
  InMemory ed(line + "\n");
  ed.Keys({key::End});
  const Video& video = ed.Last().video;
  // Twenty groups of 5 bytes make 100, and End stands just past the last byte.
  EXPECT_EQ(ed.editor.Column(), 100u);
  // A view starting at 20 would end at column 99, so it must start at 40; 40 / 5 is group 8, which
  // reads 18.
  EXPECT_EQ(video.Text(kFirstTextRow, 1, 5), "<18->");  // moved on in steps of 20
  EXPECT_EQ(video.CursorCol(), 100 - 40 + 1);
  ed.Keys({key::Home});
  EXPECT_EQ(ed.Last().video.Text(kFirstTextRow, 1, 5), "<10->");
}

// With no message waiting the last row lists the keys; a message such as "Nothing to undo" takes
// the same row.
TEST(Screen, KeysLineAndMessagesOnTheLastRow) {
  InMemory ed("a");
  ed.Keys({});
  EXPECT_SCREEN(ed.Last().video, {.area = {kKeyRow, 1, 1, 80},
                                  .text = " F1 Help  ^S Save  F3 Exit  ^F Find  ^\\ Replace  ^K Cut  ^P Paste  ^U Undo",
                                  .attrs = kStatusAttrs,
                                  .legend = kStatusLegend});
}

}  // namespace
}  // namespace velt::ed::test
