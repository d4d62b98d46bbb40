// Going to a line by its number: the number as typed, and Ctrl-G and
// Ctrl-L with their prompt, for lines in the file, past its end and none.
#include "line_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

// One row of the table: the text handed to ReadLineNumber and the three parts of its answer. For a
// row that is not kLine, the 0 in line only fills the place.
struct NumberCase {
  const char* typed;
  LineNumber::Kind kind;
  std::size_t line;
  std::string text;
};

// googletest finds this by the argument's type and uses it to show the parameter, so a failing row
// is named by its typed text.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class ReadingANumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadingANumber, GivesTheLineOrWhyThereIsNone) {
  const NumberCase& c = GetParam();
  const LineNumber number = ReadLineNumber(c.typed);
  EXPECT_EQ(number.kind, c.kind);
  // The number is compared only where there is one, so the test leaves open what line holds for
  // the other two kinds.
  if (c.kind == LineNumber::kLine) {
    EXPECT_EQ(number.line, c.line);
  }
  EXPECT_EQ(number.text, c.text);
}

// A number too large for std::size_t is still a line, held at this value instead of wrapping
// round. With 64 bits, 18446744073709551615 is exactly this value and 18446744073709551616, one
// more, gives it too.
constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Typed, ReadingANumber,
    ::testing::Values(NumberCase{"12", LineNumber::kLine, 12, "12"},
                      NumberCase{"  12 ", LineNumber::kLine, 12, "12"},
                      NumberCase{"007", LineNumber::kLine, 7, "007"},
                      NumberCase{"1", LineNumber::kLine, 1, "1"},
                      NumberCase{"0", LineNumber::kBelowOne, 0, "0"},
                      NumberCase{"000", LineNumber::kBelowOne, 0, "000"},
                      NumberCase{"-5", LineNumber::kBelowOne, 0, "-5"},
                      NumberCase{"-0", LineNumber::kBelowOne, 0, "-0"},
                      NumberCase{"99999999999999999999999999", LineNumber::kLine, kMost, "99999999999999999999999999"},
                      NumberCase{"18446744073709551615", LineNumber::kLine, kMost, "18446744073709551615"},
                      NumberCase{"18446744073709551616", LineNumber::kLine, kMost, "18446744073709551616"},
                      NumberCase{"abc", LineNumber::kNotANumber, 0, "abc"},
                      NumberCase{"12a", LineNumber::kNotANumber, 0, "12a"},
                      NumberCase{"1 2", LineNumber::kNotANumber, 0, "1 2"},
                      NumberCase{"+3", LineNumber::kNotANumber, 0, "+3"},
                      NumberCase{"-", LineNumber::kNotANumber, 0, "-"},
                      NumberCase{"--2", LineNumber::kNotANumber, 0, "--2"},
                      NumberCase{"1.5", LineNumber::kNotANumber, 0, "1.5"},
                      NumberCase{"\xef\xbc\x91", LineNumber::kNotANumber, 0, "\xef\xbc\x91"},  // a full-width 1
                      NumberCase{"", LineNumber::kNotANumber, 0, ""}));
// clang-format on

struct GoCase {
  const char* name;
  Script typed;  // after Ctrl-G
  std::size_t line, col;
  std::string message;
  std::string topRow;  // the start of the first text row then
};

void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

class GoingToALine : public ::testing::TestWithParam<GoCase> {};

// The cursor starts on line 3, column 5, of 1000 lines and the empty end.
TEST_P(GoingToALine, MovesTheCursorOrSaysWhyNot) {
  const GoCase& c = GetParam();
  InMemory ed(Numbered(1000));
  ed.Keys(Join({{key::Down, key::Down}, Repeat(key::Right, 4), {key::CtrlG}, c.typed}));
  EXPECT_EQ(ed.editor.Line(), c.line);
  EXPECT_EQ(ed.editor.Column(), c.col);
  EXPECT_EQ(ed.editor.Message(), c.message);
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, c.topRow.size()), c.topRow);
  // Even a refused number is answered by its message alone, without a tone.
  EXPECT_EQ(ed.speaker.tones.size(), 0u);
  EXPECT_FALSE(ed.doc.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GoingToALine,
    ::testing::Values(
        GoCase{"OnTheScreen", Join({Keys("12"), {key::Enter}}), 11, 0, "", "line 1 "},
        GoCase{"OffTheScreenInTheMiddle", Join({Keys("500"), {key::Enter}}), 499, 0, "", "line 489 "},
        GoCase{"TheFirst", Join({Keys("1"), {key::Enter}}), 0, 0, "", "line 1 "},
        GoCase{"NearTheEndKeepsTheScreenFull", Join({Keys("995"), {key::Enter}}), 994, 0, "", "line 979 "},
        GoCase{"TheLast", Join({Keys("1001"), {key::Enter}}), 1000, 0, "", "line 979 "},
        GoCase{"PastTheEnd", Join({Keys("5000"), {key::Enter}}), 1000, 0,
               "Line 5000 is past the end: this is the last line, 1001", "line 979 "},
        GoCase{"FarPastTheEnd", Join({Keys("123456789012345678901234"), {key::Enter}}), 1000, 0,
               "Line 123456789012345678901234 is past the end: this is the last line, 1001", "line 979 "},
        GoCase{"Zero", Join({Keys("0"), {key::Enter}}), 2, 4, "There is no line 0: the first line is 1", "line 1 "},
        GoCase{"Negative", Join({Keys("-5"), {key::Enter}}), 2, 4, "There is no line -5: the first line is 1",
               "line 1 "},
        GoCase{"NotANumber", Join({Keys("ten"), {key::Enter}}), 2, 4, "Not a line number: \"ten\"", "line 1 "},
        GoCase{"BlanksAroundIt", Join({Keys(" 30 "), {key::Enter}}), 29, 0, "", "line 19 "},
        GoCase{"EmptyGoesNowhere", {key::Enter}, 2, 4, "", "line 1 "},
        GoCase{"OnlyBlanksGoNowhere", Join({Keys("  "), {key::Enter}}), 2, 4, "", "line 1 "},
        GoCase{"EscGoesNowhere", Join({Keys("500"), {key::Esc}}), 2, 4, "", "line 1 "},
        GoCase{"BackspaceEditsTheNumber",
               Join({Keys("509"), {key::Backspace, key::Backspace}, Keys("0"), {key::Enter}}), 49, 0, "", "line 39 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GoToLine, AsksOnRow25) {
  InMemory ed(Numbered(40));
  // Without Enter the prompt is still open, so the last screen shows it half typed.
  ed.Keys(Join({{key::CtrlG}, Keys("12")}));
  const Video& asking = ed.Last().video;
  // The prompt and the two digits take 15 columns and the blanks the other 65, so nothing of the
  // row's usual text may remain.
  EXPECT_EQ(Row(asking, kKeyRow), " Go to line: 12" + std::string(65, ' '));
  EXPECT_EQ(asking.CursorRow(), kKeyRow);
  // The column just after the 15 characters, where the next digit would go.
  EXPECT_EQ(asking.CursorCol(), 16);
}

TEST(GoToLine, CtrlLAsCtrlG) {
  InMemory ed(Numbered(40));
  ed.Keys(Join({{key::CtrlL}, Keys("33"), {key::Enter}}));
  EXPECT_EQ(ed.editor.Line(), 32u);
  // The screen stays full: the last record on the row above the end of the file.
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow).substr(0, 8), "line 19 ");
  EXPECT_EQ(Row(ed.Last().video, kFirstTextRow + 21).substr(0, 8), "line 40 ");
}

// Leaving the line typed in ends its typing as a step of its own.
TEST(GoToLine, EndsTheTypingInTheLineLeft) {
  InMemory ed(Numbered(40));
  ed.Keys(Join({Keys("ab"), {key::CtrlG}, Keys("20"), {key::Enter}, Keys("cd")}));
  ASSERT_EQ(ed.editor.Line(), 19u);
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.doc.text.Text(19), "line 20");
  EXPECT_EQ(ed.doc.text.Text(0), "abline 1");
  ed.Keys({key::CtrlU});
  EXPECT_EQ(ed.Bytes(), Numbered(40));
}

}  // namespace
}  // namespace velt::ed::test
