// What the tools know of characters beyond ASCII: their width on a
// terminal, the marks that go with the character before, the characters
// never sent to a terminal, their capitals; and the characters and columns
// of a line in either reading.
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "common/text/text_characters.h"
#include "common/text/unicode_properties.h"

namespace velt::tools {
namespace {

TEST(UnicodeProperties, WidthMarksAndHiddenCharacters) {
  struct Case {
    char32_t c;
    bool wide, combining, hidden;
  };
  const Case cases[] = {
      // clang-format off
      {U'é', false, false, false},     {U'ł', false, false, false},     {U'Ж', false, false, false},
      {0x1100, true, false, false},    // the first Hangul lead, wide
      {0x115F, true, false, false},    {0x1160, false, true, false},    // a conjoining vowel goes with its lead
      {U'中', true, false, false},     {0xAC00, true, false, false},    {0xFF21, true, false, false},  // fullwidth A
      {0xFF61, false, false, false},   // halfwidth katakana stop
      {0x1F600, true, false, false},   {0x20000, true, false, false},   {0x3FFFD, true, false, false},
      {0x0300, false, true, false},    {0x036F, false, true, false},    {0x0370, false, false, false},
      {0x20DD, false, true, false},    // an enclosing circle
      {0xFE0F, false, true, false},    // a variation selector
      {0xE0100, false, true, false},   // a supplementary variation selector
      {0x0085, false, false, true},    {0x009F, false, false, true},    {0x00A0, false, false, false},
      {0x00AD, false, false, true},    {0x200B, false, false, true},    {0x200E, false, false, true},
      {0x202E, false, false, true},    {0x2028, false, false, true},    {0x2029, false, false, true},
      {0xFEFF, false, false, true},    {0xE0041, false, false, true},   {0xE000, false, false, false},
      // clang-format on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWide(c.c), c.wide) << std::hex << static_cast<unsigned>(c.c);
    EXPECT_EQ(IsCombining(c.c), c.combining) << std::hex << static_cast<unsigned>(c.c);
    EXPECT_EQ(IsHidden(c.c), c.hidden) << std::hex << static_cast<unsigned>(c.c);
  }
}

TEST(UnicodeProperties, TheSimpleUpperCaseMapping) {
  struct Case {
    char32_t small, capital;
  };
  const Case cases[] = {
      // clang-format off
      {U'a', U'A'},       {U'z', U'Z'},       {U'A', U'A'},       {U'@', U'@'},        {U'é', U'É'},
      {U'ü', U'Ü'},       {U'ÿ', U'Ÿ'},       {U'µ', 0x039C},       {U'ß', U'ß'},        // no capital of its own
      {U'ł', U'Ł'},       {U'ő', U'Ő'},       {U'ǆ', U'Ǆ'},       {U'ı', U'I'},        {U'ſ', U'S'},
      {U'ж', U'Ж'},       {U'ω', U'Ω'},       {U'ς', U'Σ'},       {0x1FB3, 0x1FBC},    // alpha with ypogegrammeni
      {0x0390, 0x0390},   // its full capital is three characters: no simple one
      {U'ა', 0x1C90},     // Georgian's capitals
      {0x10428, 0x10400},  // Deseret, beyond the first plane
      {U'中', U'中'},     {0xFF41, 0xFF21},   {U'×', U'×'},       {U'÷', U'÷'},
      // clang-format on
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<unsigned>(SimpleUpper(c.small)), static_cast<unsigned>(c.capital))
        << std::hex << static_cast<unsigned>(c.small);
}

TEST(Utf8, DecodesWhatItEncodesAndABadByteIsOneReplacement) {
  for (char32_t c :
       {U'\0', U'a', U'\x7F', U'\x80', U'é', U'\x7FF', U'\x800', U'中', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
    std::string bytes;
    AppendUtf8(bytes, c);
    const CodePoint decoded = DecodeUtf8(bytes, 0);
    EXPECT_EQ(decoded.value, c);
    EXPECT_EQ(decoded.length, bytes.size());
  }
  for (const std::string bad : {"\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    const CodePoint decoded = DecodeUtf8(bad, 0);
    EXPECT_EQ(decoded.value, kReplacement) << ::testing::PrintToString(bad);
    EXPECT_EQ(decoded.length, 1u) << ::testing::PrintToString(bad);
  }
}

// "é", "中", "e" with a combining acute and a variation selector, "x": four
// characters in UTF-8, eleven bytes in PC text.
// clang-format off
const std::string kLine = "\xC3\xA9\xE4\xB8\xAD" "e\xCC\x81\xEF\xB8\x8F" "x";
// clang-format on

TEST(TextCharacters, ACharacterIsACodePointWithTheMarksAfterIt) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < kLine.size(); at = CharacterEnd(kLine, at, Encoding::Utf8)) ends.push_back(at);
  EXPECT_EQ(ends, (std::vector<std::size_t>{0, 2, 5, 11}));
  EXPECT_EQ(CharacterEnd(kLine, 0, Encoding::PcText), 1u);
  // A mark at the start of a line, or after a bad byte, has a character of its own.
  // clang-format off
  EXPECT_EQ(CharacterEnd("\xCC\x81" "a", 0, Encoding::Utf8), 2u);
  // clang-format on
  EXPECT_EQ(CharacterEnd("\xFF\xCC\x81", 0, Encoding::Utf8), 3u) << "a bad byte takes its marks too";
}

TEST(TextCharacters, ColumnsCountCharactersInUtf8AndBytesInPcText) {
  struct Case {
    Encoding encoding;
    std::size_t column;
    ColumnPlace place;
  };
  const Case cases[] = {
      // clang-format off
      {Encoding::Utf8, 0, {0, 0}},    {Encoding::Utf8, 1, {2, 0}},    {Encoding::Utf8, 2, {5, 0}},
      {Encoding::Utf8, 3, {11, 0}},   {Encoding::Utf8, 4, {12, 0}},   {Encoding::Utf8, 7, {12, 3}},
      {Encoding::PcText, 3, {3, 0}},  {Encoding::PcText, 12, {12, 0}}, {Encoding::PcText, 14, {12, 2}},
      // clang-format on
  };
  for (const Case& c : cases) {
    const ColumnPlace place = LocateColumn(kLine, c.column, c.encoding);
    EXPECT_EQ(place.byte, c.place.byte) << c.column;
    EXPECT_EQ(place.beyond, c.place.beyond) << c.column;
  }
  EXPECT_EQ(ColumnCount(kLine, Encoding::Utf8), 4u);
  EXPECT_EQ(ColumnCount(kLine, Encoding::PcText), 12u);
  const std::size_t columnOfByte[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4};
  for (std::size_t byte = 0; byte < std::size(columnOfByte); ++byte)
    EXPECT_EQ(ColumnOfByte(kLine, byte, Encoding::Utf8), columnOfByte[byte]) << byte;
  EXPECT_EQ(ColumnOfByte(kLine, 7, Encoding::PcText), 7u);
}

}  // namespace
}  // namespace velt::tools
