// Pasted bytes to the characters that typing them gives, as a table.
#include <gtest/gtest.h>

#include "keyboard/typed_text.h"

namespace velt {
namespace {

TEST(TypedCharacters, PastedBytesBecomeWhatTypingThemDelivers) {
  // clang-format off
  const struct {
    const char* name;
    std::string pasted;
    bool utf8;
    std::string typed;
    KeyText form = KeyText::PcCodes;
  } cases[] = {
      {"ASCII as it is", "Moore, Linda 048", true, "Moore, Linda 048"},
      {"control bytes as they are", "a\r\nb\tc\x1b[A\x7f\x03", true, "a\r\nb\tc\x1b[A\x7f\x03"},
      {"accented letters as their PC codes", "\xc3\xa9t\xc3\xa9 \xc3\x84", true, "\x82t\x82 \x8e"},
      {"box drawing and a three-byte character", "\xe2\x94\x82\xe2\x95\x90", true, "\xb3\xcd"},
      {"no PC character: nothing", "a\xe2\x82\xac" "b\xf0\x9f\x98\x80" "c", true, "abc"},
      {"a malformed character: nothing", "a\xc3(b\xff" "c", true, "a(bc"},
      {"an overlong form: nothing", "a\xc1\x81" "b", true, "ab"},
      {"cut off at the end: nothing", "ab\xe2\x94", true, "ab"},
      {"no UTF-8: every byte as it is", "\xc3\xa9\x82\xff", false, "\xc3\xa9\x82\xff"},
      {"nothing", "", true, ""},
      // For a program that takes typed characters in UTF-8: as they are.
      {"UTF-8 asked for: every character", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", true,
       "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", KeyText::Utf8},
      {"UTF-8 asked for: malformed still nothing", "a\xc3(\xed\xa0\x80" "b\xe2\x94", true, "a(b", KeyText::Utf8},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedCharacters(c.pasted, c.utf8, c.form), c.typed) << c.name;
  // clang-format on
}

}  // namespace
}  // namespace velt
