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
  EXPECT_FALSE(FilePattern::Make("5 \xE2\x82\xAC", true, Encoding::PcText));  // € has no PC code
  EXPECT_FALSE(FilePattern::Make("\xE5\xBC\xA0", true, Encoding::PcText));    // nor a CJK ideograph
  EXPECT_TRUE(FilePattern::Make("5 \xE2\x82\xAC", true, Encoding::Utf8));
  EXPECT_TRUE(FilePattern::Make("\xE4", false, Encoding::PcText));  // Σ, the PC's own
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

// A text within a field: the matches anywhere else in a record are passed
// over, forwards and backwards, in lines of either ending and in UTF-8.
TEST(FilePattern, WithinAFieldOnlyTheFieldsColumnsCount) {
  const auto record = [](std::string name, std::string cable, std::string port) {
    std::string line(kRecordWidth, ' ');
    line.replace(0, name.size(), name);
    line.replace(static_cast<std::size_t>(kCableField.first - 1), cable.size(), cable);
    line.replace(static_cast<std::size_t>(kPortField.first - 1), port.size(), port);
    return line;
  };
  const std::string one = record("Al048", "0481", "999") + "\n";  // 048 in the name and the cable
  const std::string two = record("Bo", "1234", "048") + "\r\n";   // 048 in the port, CR LF
  const std::string three = record("048", "0048", "048");         // everywhere, no ending
  const std::string text = one + two + three;
  const std::size_t second = one.size(), third = one.size() + two.size();
  const auto port = FilePattern::Make("048", true, Encoding::PcText, &kPortField);
  ASSERT_TRUE(port);
  EXPECT_EQ(port->Next(text, 0), second + 55);
  EXPECT_EQ(port->Next(text, second + 56), third + 55);
  EXPECT_EQ(port->Next(text, third + 56), kNoMatch);
  EXPECT_EQ(port->Previous(text, 0, text.size()), third + 55);
  EXPECT_EQ(port->Previous(text, 0, third + 55), second + 55);
  EXPECT_EQ(port->Previous(text, 0, second + 55), kNoMatch);
  const auto cable = FilePattern::Make("048", true, Encoding::PcText, &kCableField);
  EXPECT_EQ(cable->Next(text, 0), 49u);
  EXPECT_EQ(cable->Next(text, 50), third + 50);
  const auto user = FilePattern::Make("048", true, Encoding::PcText, &kUserField);
  EXPECT_EQ(user->Next(text, 3), third);
  // A match that runs out of its field is none.
  EXPECT_EQ(FilePattern::Make("48 ", true, Encoding::PcText, &kPortField)->Next(text, 0), kNoMatch);
  // In UTF-8 the columns are characters: the port is two bytes on.
  const std::string utf8 = "J\xC3\xBCrgen M\xC3\xBCller" + record("Bo", "0481", "048").substr(13);
  EXPECT_EQ(FilePattern::Make("048", true, Encoding::Utf8, &kPortField)->Next(utf8, 0), 57u);
}

}  // namespace
}  // namespace velt::list
