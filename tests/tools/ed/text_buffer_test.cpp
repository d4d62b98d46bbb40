// The line model: bytes in, the same bytes out, lines and endings apart.
#include "text_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace velt::ed {
namespace {

struct Split {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
  std::vector<Ending> endings;
};

void PrintTo(const Split& c, std::ostream* os) { *os << c.name; }

class TextBufferSplit : public ::testing::TestWithParam<Split> {};

TEST_P(TextBufferSplit, LinesAndEndingsAndTheSameBytesBack) {
  const Split& c = GetParam();
  const TextBuffer buffer = TextBuffer::FromBytes(c.bytes);
  ASSERT_EQ(buffer.LineCount(), c.lines.size());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(buffer.Text(i), c.lines[i]) << "line " << i;
    EXPECT_EQ(buffer.EndingOf(i), c.endings[i]) << "line " << i;
  }
  EXPECT_EQ(buffer.Bytes(), c.bytes);
}

using enum Ending;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, TextBufferSplit,
    ::testing::Values(
        Split{"Empty", "", {""}, {None}},
        Split{"NoEnding", "abc", {"abc"}, {None}},
        Split{"Lf", "abc\n", {"abc", ""}, {Lf, None}},
        Split{"CrLf", "a\r\nb\r\n", {"a", "b", ""}, {CrLf, CrLf, None}},
        Split{"Mixed", "a\nb\r\nc", {"a", "b", "c"}, {Lf, CrLf, None}},
        Split{"LoneCrIsAByte", "a\rb\n\r", {"a\rb", "\r"}, {Lf, None}},
        Split{"EmptyLines", "\n\r\n\n", {"", "", "", ""}, {Lf, CrLf, Lf, None}},
        Split{"HighAndNulBytes", std::string("\xb3\xc4\xff\n\0\x01", 6),
              {"\xb3\xc4\xff", std::string("\0\x01", 2)}, {Lf, None}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A big file's lines are found in pieces of 16 MiB side by side: lines
// that end in another piece than they start, a piece without a line feed,
// a CR and its LF in two pieces, and chunks of the line table that two
// pieces fill; against a plain split of the same bytes.
TEST(TextBuffer, ABigFilesLinesAreThoseOfAPlainSplit) {
  constexpr std::size_t kPiece = std::size_t{16} << 20;
  std::mt19937 random(3);
  std::string bytes;
  while (bytes.size() < 3 * kPiece + 12345) {
    bytes.append(random() % 150, static_cast<char>('a' + random() % 26));
    bytes += random() % 3 == 0 ? "\r\n" : "\n";
    if (bytes.size() > kPiece / 2 && bytes.size() < kPiece / 2 + 200) bytes.append(2 * kPiece, 'x');
  }
  bytes.replace(2 * kPiece - 1, 2, "\r\n");  // in the long line: the piece before it has no line feed
  std::vector<std::string_view> lines;
  std::vector<Ending> endings;
  for (std::size_t start = 0;;) {
    const std::size_t feed = bytes.find('\n', start);
    if (feed == std::string::npos) {
      lines.push_back(std::string_view(bytes).substr(start));
      endings.push_back(Ending::None);
      break;
    }
    const bool crlf = feed > start && bytes[feed - 1] == '\r';
    lines.push_back(std::string_view(bytes).substr(start, feed - start - (crlf ? 1 : 0)));
    endings.push_back(crlf ? Ending::CrLf : Ending::Lf);
    start = feed + 1;
  }
  const TextBuffer buffer = TextBuffer::FromBytes(bytes);
  ASSERT_EQ(buffer.LineCount(), lines.size());
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (buffer.Text(i) != lines[i] || buffer.EndingOf(i) != endings[i]) ++wrong;
  }
  EXPECT_EQ(wrong, 0u) << "lines that differ from the plain split";
  EXPECT_EQ(buffer.DefaultEnding(), endings.front());
  EXPECT_TRUE(buffer.Bytes() == bytes);
}

TEST(TextBuffer, DefaultEndingIsTheFilesFirst) {
  EXPECT_EQ(TextBuffer::FromBytes("a\r\nb\n").DefaultEnding(), Ending::CrLf);
  EXPECT_EQ(TextBuffer::FromBytes("a\nb\r\n").DefaultEnding(), Ending::Lf);
  EXPECT_EQ(TextBuffer::FromBytes("no ending").DefaultEnding(), Ending::Lf);
}

TEST(TextBuffer, EditsLeaveTheOtherLinesBytesAsTheyWere) {
  TextBuffer buffer = TextBuffer::FromBytes("one\r\ntwo\nthree\r\nfour");
  buffer.Edit(1) += "!";
  buffer.EraseLine(2);
  buffer.InsertLine(0, "zero", Ending::CrLf);
  EXPECT_EQ(buffer.Bytes(), "zero\r\none\r\ntwo!\nfour");
}

// An unedited line goes out from the original bytes with its ending; giving
// the last line an ending must not read past the end of those bytes.
TEST(TextBuffer, NewEndingOnAnUneditedLastLine) {
  TextBuffer buffer = TextBuffer::FromBytes("a\nlast");
  buffer.SetEnding(1, Ending::CrLf);
  buffer.InsertLine(2, "", Ending::None);
  EXPECT_EQ(buffer.Bytes(), "a\nlast\r\n");
  buffer.SetEnding(0, Ending::None);  // joined lines take the lower line's ending
  EXPECT_EQ(buffer.Text(0), "a");
  EXPECT_EQ(buffer.Bytes(), "alast\r\n");
}

TEST(TextBuffer, ErasedSlotsAreReusedWithoutMixingLines) {
  TextBuffer buffer = TextBuffer::FromBytes("a\nb\nc\n");
  buffer.Edit(0) = "A";
  buffer.Edit(1) = "B";
  buffer.EraseLine(0);
  buffer.InsertLine(1, "new", Ending::Lf);
  buffer.Edit(0) += "2";
  EXPECT_EQ(buffer.Bytes(), "B2\nnew\nc\n");
}

TEST(TextBuffer, WriteToStopsWhenTheSinkFails) {
  TextBuffer buffer = TextBuffer::FromBytes("a\nb\n");
  buffer.Edit(1) = "x";
  int calls = 0;
  EXPECT_FALSE(buffer.WriteTo([&calls](std::string_view) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace velt::ed
