// Case folding of the ASCII letters: a to z and A to Z change, every other
// byte, those above 127 among them, stays.
#include "base/ascii_case.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(AsciiCase, OnlyTheLettersAToZChange) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool lower = byte >= 'a' && byte <= 'z';
    const bool upper = byte >= 'A' && byte <= 'Z';
    EXPECT_EQ(AsciiUpper(c), lower ? static_cast<char>(byte - 32) : c) << byte;
    EXPECT_EQ(AsciiLower(c), upper ? static_cast<char>(byte + 32) : c) << byte;
  }
  EXPECT_EQ(AsciiUpper("Wirdat-u.com \xe9"), "WIRDAT-U.COM \xe9");
  EXPECT_EQ(AsciiLower("SORTF.COM \xc9"), "sortf.com \xc9");
}

}  // namespace
}  // namespace velt
