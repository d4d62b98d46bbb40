// The one encoding rule: which files read as UTF-8 and which as PC text.
// Every case's validity is checked against the C library's own UTF-8
// decoder (iconv), and so are random byte strings.
#include "common/text/text_encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <random>
#include <string>

namespace velt::tools {
namespace {

// Whether iconv takes the bytes whole as UTF-8.  A sequence cut off at the
// end is an error there too (EINVAL), as it is here.
bool IconvTakes(const std::string& bytes) {
  const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  return done != static_cast<std::size_t>(-1) && inLeft == 0;
}

struct RuleCase {
  const char* name;
  std::string bytes;
  Encoding reading;
  bool utf8;  // valid UTF-8 as a whole
};

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const std::string kUtf8Record = "M\xC3\xBCller, Jos\xC3\xA9        NET-SOUTH  \n";

TEST(EncodingRule, TheCasesAgreeWithTheReference) {
  const RuleCase cases[] = {
      {"empty", "", Encoding::PcText, true},
      {"ASCII", "Smith, John     NET-NORTH\r\n", Encoding::PcText, true},
      {"accented names", kUtf8Record, Encoding::Utf8, true},
      {"CJK", "\xE5\xBC\xA0\xE4\xBC\x9F\n", Encoding::Utf8, true},
      {"four bytes", "\xF0\x9F\x98\x80", Encoding::Utf8, true},
      {"lowest two-byte U+0080", "\xC2\x80", Encoding::Utf8, true},
      {"highest two-byte U+07FF", "\xDF\xBF", Encoding::Utf8, true},
      {"lowest three-byte U+0800", "\xE0\xA0\x80", Encoding::Utf8, true},
      {"last before the surrogates U+D7FF", "\xED\x9F\xBF", Encoding::Utf8, true},
      {"first after them U+E000", "\xEE\x80\x80", Encoding::Utf8, true},
      {"U+FFFF", "\xEF\xBF\xBF", Encoding::Utf8, true},
      {"lowest four-byte U+10000", "\xF0\x90\x80\x80", Encoding::Utf8, true},
      {"highest U+10FFFF", "\xF4\x8F\xBF\xBF", Encoding::Utf8, true},
      {"overlong NUL", "\xC0\x80", Encoding::PcText, false},
      {"overlong two-byte", "\xC1\xBF", Encoding::PcText, false},
      {"overlong three-byte", "\xE0\x80\xAF", Encoding::PcText, false},
      {"overlong three-byte, highest", "\xE0\x9F\xBF", Encoding::PcText, false},
      {"overlong four-byte", "\xF0\x80\x80\xAF", Encoding::PcText, false},
      {"overlong four-byte, highest", "\xF0\x8F\xBF\xBF", Encoding::PcText, false},
      {"first surrogate", "\xED\xA0\x80", Encoding::PcText, false},
      {"last surrogate", "\xED\xBF\xBF", Encoding::PcText, false},
      {"a surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", Encoding::PcText, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", Encoding::PcText, false},
      {"lead F5", "\xF5\x80\x80\x80", Encoding::PcText, false},
      {"byte FF", "a\xFF", Encoding::PcText, false},
      {"a lone continuation", "a\x80z", Encoding::PcText, false},
      {"a lead without its continuation", "\xC3z", Encoding::PcText, false},
      {"cut at the end, two-byte", "Jos\xC3", Encoding::PcText, false},
      {"cut at the end, three-byte", "x\xE2\x82", Encoding::PcText, false},
      {"cut at the end, four-byte", "x\xF0\x9F\x98", Encoding::PcText, false},
      {"PC text: CP437 e-acute", "Jos\x82 M\x81ller\r\n", Encoding::PcText, false},
      {"PC text: box drawing", "\xDA\xC4\xBF", Encoding::PcText, false},
      // One bad byte in a file of good UTF-8, where the fast ASCII runs and
      // the sequences meet.
      {"one bad byte at the end", Repeated(kUtf8Record, 500) + "\xE9", Encoding::PcText, false},
      {"one bad byte in the middle", Repeated(kUtf8Record, 300) + "Jos\xE9\n" + Repeated(kUtf8Record, 300),
       Encoding::PcText, false},
      {"one bad byte after an ASCII run", std::string(13, 'a') + "\xC3\xA9" + std::string(9, 'b') + "\x80",
       Encoding::PcText, false},
  };
  for (const RuleCase& c : cases) {
    const TextScan scan = ScanText(c.bytes);
    EXPECT_EQ(scan.utf8, c.utf8) << c.name;
    EXPECT_EQ(IconvTakes(c.bytes), c.utf8) << c.name << ": the reference disagrees with the table";
    EXPECT_EQ(EncodingOf(c.bytes), c.reading) << c.name;
    const bool ascii =
        std::all_of(c.bytes.begin(), c.bytes.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    EXPECT_EQ(scan.ascii, ascii) << c.name;
  }
}

// Short strings of the bytes that matter (ASCII, continuations, every kind
// of lead, the bytes that make a second byte out of range), at every
// offset from the 32-byte blocks that ASCII goes in, and across them.
TEST(EncodingRule, RandomBytesAgreeWithTheReference) {
  const unsigned char alphabet[] = {'a',  ' ',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                    0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  std::mt19937 random(20260101);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int i = 0; i < 40000; ++i) {
    std::string bytes(static_cast<std::size_t>(i % 67), 'x');
    for (int n = length(random); n > 0; --n) bytes.push_back(static_cast<char>(alphabet[pick(random)]));
    if (coin(random) == 1) bytes += std::string(static_cast<std::size_t>(i % 37), 'y') + "\xC3\xA9";
    ASSERT_EQ(ScanText(bytes).utf8, IconvTakes(bytes)) << ::testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace velt::tools
