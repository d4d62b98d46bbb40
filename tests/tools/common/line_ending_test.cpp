// The one rule of a line's end: LF, or CR LF when a carriage return comes
// right before the line feed; a carriage return anywhere else is text.
#include "common/text/line_ending.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velt::tools {
namespace {

TEST(LineEnding, OnlyACarriageReturnRightBeforeTheFeedBelongsToTheEnding) {
  struct Case {
    std::string_view line;
    std::size_t ending;
    std::string_view text;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"abc", 0, "abc"},  // the last line of a file may have none
      {"abc\n", 1, "abc"},
      {"abc\r\n", 2, "abc"},
      {"\n", 1, ""},
      {"\r\n", 2, ""},
      {"abc\r", 0, "abc\r"},      // no feed: the carriage return is text
      {"a\rb\n", 1, "a\rb"},      // within the line too
      {"abc\r\r\n", 2, "abc\r"},  // only one belongs to the ending
      {"abc\n\r", 0, "abc\n\r"},  // after the feed it ends nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineEndingLength(c.line), c.ending) << testing::PrintToString(std::string(c.line));
    EXPECT_EQ(WithoutLineEnding(c.line), c.text) << testing::PrintToString(std::string(c.line));
  }
}

}  // namespace
}  // namespace velt::tools
