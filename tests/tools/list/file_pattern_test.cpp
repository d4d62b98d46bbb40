#include "file_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::list {
namespace {

using tools::Encoding;
constexpr auto kNoMatch = std::string_view::npos;

struct PatternCase {
  const char* name;
  std::string typed;
  bool typedUtf8;
  Encoding reading;
  std::string text;
  std::size_t at;      // the first match
  std::size_t length;  // its bytes
};

// What is typed is looked for as the file reads it, in either case.
TEST(FilePattern, FindsWhatIsTypedInTheFilesReading) {
  const PatternCase cases[] = {
      {"ASCII in PC text", "sales", true, Encoding::PcText, "Net SALES", 4, 5},
      {"ASCII in UTF-8", "sales", true, Encoding::Utf8, "M\xC3\xBCller SALES", 8, 5},
      {"é typed, é and É of the PC", "jos\xC3\xA9", true, Encoding::PcText, "x JOS\x90", 2, 4},
      {"É typed, é of UTF-8", "JOS\xC3\x89", true, Encoding::Utf8, "x Jos\xC3\xA9!", 2, 5},
      {"a PC code typed on a terminal without UTF-8", "jos\x82", false, Encoding::PcText, "JOS\x90", 0, 4},
      {"the PC's é in a UTF-8 file", "jos\x82", false, Encoding::Utf8, "Jos\xC3\xA9", 0, 5},
      {"a wide one in UTF-8", "\xE5\xBC\xA0", true, Encoding::Utf8, "ab \xE5\xBC\xA0", 3, 3},
      {"either case beyond ASCII in UTF-8", "\xC3\xA9", true, Encoding::Utf8, "\xC3\x89\xC3\xA9", 0, 2},
      {"a continuation byte of UTF-8 is no PC letter", "\x81", false, Encoding::PcText, "\xC3\xBC", kNoMatch, 1},
  };
  for (const PatternCase& c : cases) {
    const auto pattern = FilePattern::Make(c.typed, c.typedUtf8, c.reading);
    ASSERT_TRUE(pattern) << c.name;
    const std::size_t at = pattern->Next(c.text, 0);
    EXPECT_EQ(at, c.at) << c.name;
    if (at != kNoMatch) {
      EXPECT_EQ(pattern->LengthAt(c.text, at), c.length) << c.name;
    }
  }
}

TEST(FilePattern, ACharacterTheReadingLacksCannotStandInTheFile) {
  EXPECT_FALSE(FilePattern::Make("5 \xE2\x82\xAC", true, Encoding::PcText));       // € has no PC code
  EXPECT_FALSE(FilePattern::Make("\xE5\xBC\xA0", true, Encoding::PcText));         // nor a CJK ideograph
  EXPECT_TRUE(FilePattern::Make("5 \xE2\x82\xAC", true, Encoding::Utf8));
  EXPECT_TRUE(FilePattern::Make("\xE4", false, Encoding::PcText));                // Σ, the PC's own
  EXPECT_TRUE(FilePattern::Make("\xE4", false, Encoding::Utf8));
  EXPECT_TRUE(FilePattern::SameInEveryReading("plain text"));
  EXPECT_FALSE(FilePattern::SameInEveryReading("Jos\xC3\xA9"));
}

// Backwards, the last match that starts before the place, in bytes or by
// characters; the two agree with a walk forwards.
TEST(FilePattern, FindsTheLastMatchBeforeAPlace) {
  const std::string utf8 = "jos\xC3\xA9 JOS\xC3\x89 Jos\xC3\xA9";  // matches at 0, 6 and 12
  const auto folded = FilePattern::Make("JOS\xC3\x89", true, Encoding::Utf8);
  ASSERT_TRUE(folded);
  EXPECT_EQ(folded->Previous(utf8, 0, utf8.size()), 12u);
  EXPECT_EQ(folded->Previous(utf8, 0, 12), 6u);
  EXPECT_EQ(folded->Previous(utf8, 0, 6), 0u);
  EXPECT_EQ(folded->Previous(utf8, 1, 6), kNoMatch);
  EXPECT_EQ(folded->Previous(utf8, 0, 0), kNoMatch);
  const auto bytes = FilePattern::Make("ab", true, Encoding::PcText);
  EXPECT_EQ(bytes->Previous("AB ab aB", 0, 8), 6u);
  EXPECT_EQ(bytes->Previous("AB ab aB", 0, 6), 3u);
  EXPECT_EQ(bytes->Previous("AB ab aB", 0, 3), 0u);
}

}  // namespace
}  // namespace velt::list
