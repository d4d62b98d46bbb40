// The CP437 table: the glyphs a PC shows, as code points and in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "base/cp437.h"

namespace velt {
namespace {

char32_t DecodeUtf8(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 1) return b(0);
  if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

TEST(Cp437, CodePointsOfTheTable) {
  const struct {
    int code;
    char32_t cp;
  } cases[] = {
      {0x00, 0x0020}, {0x01, 0x263A}, {0x0D, 0x266A}, {0x1B, 0x2190}, {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E},
      {0x7F, 0x2302}, {0x80, 0x00C7}, {0x82, 0x00E9}, {0x9E, 0x20A7}, {0xB0, 0x2591}, {0xB3, 0x2502}, {0xBA, 0x2551},
      {0xBF, 0x2510}, {0xC0, 0x2514}, {0xC4, 0x2500}, {0xC9, 0x2554}, {0xCD, 0x2550}, {0xD9, 0x2518}, {0xDA, 0x250C},
      {0xDB, 0x2588}, {0xE0, 0x03B1}, {0xE1, 0x00DF}, {0xF9, 0x2219}, {0xFA, 0x00B7}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437CodePoint(static_cast<unsigned char>(c.code)), c.cp) << "code " << c.code;
}

TEST(Cp437, Utf8EncodesEachCodePoint) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const std::string_view g = Cp437Utf8(c);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(DecodeUtf8(g), Cp437CodePoint(c)) << "code " << code;
  }
  EXPECT_EQ(Cp437Utf8(0xDA), "\xE2\x94\x8C");  // the top-left corner of a frame
}

TEST(Cp437, TypedCharactersMapBackToTheirCodes) {
  for (int code = 0x80; code < 256; ++code)
    EXPECT_EQ(Cp437FromCodePoint(Cp437CodePoint(static_cast<unsigned char>(code))), code);
  EXPECT_EQ(Cp437FromCodePoint(0x20AC), -1);  // the euro sign was not on the PC
  EXPECT_EQ(Cp437FromCodePoint(0x41), -1);    // ASCII arrives as itself
}

}  // namespace
}  // namespace velt
