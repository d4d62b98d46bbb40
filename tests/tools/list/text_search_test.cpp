#include "text_search.h"

#include <gtest/gtest.h>

#include <string>

namespace velt::list {
namespace {

constexpr auto npos = std::string_view::npos;

struct FindCase {
  std::string text;
  std::string needle;
  std::size_t from;
  std::size_t at;
};

TEST(FindFolded, FindsWithoutRegardToCaseFromTheGivenPlace) {
  const FindCase cases[] = {
      {"Network SALES dept", "sales", 0, 8},
      {"Network SALES dept", "SaLeS", 0, 8},
      {"Network SALES dept", "sales", 8, 8},
      {"Network SALES dept", "sales", 9, npos},
      {"abcabc", "ABC", 1, 3},
      {"abc", "abcd", 0, npos},
      {"abc", "", 0, npos},
      {"", "a", 0, npos},
      {"x\x80y", "\x87", 0, 1},      // c-cedilla in either case
      {"x\x87y", "\x80", 0, 1},
      {"[\\]", "{|}", 0, npos},      // not letters: no case
      {"tab\there", "B\tH", 0, 2},
      {std::string("a\0b", 3), std::string("\0B", 2), 0, 1},
      {"aaab", "aab", 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFolded(c.text, c.needle, c.from), c.at)
        << testing::PrintToString(c.text) << " / " << testing::PrintToString(c.needle) << " from " << c.from;
}

TEST(FoldCase, FoldsLettersOnly) {
  for (int ch = 0; ch < 256; ++ch) {
    const auto folded = FoldCase(static_cast<unsigned char>(ch));
    if (ch >= 'a' && ch <= 'z') {
      EXPECT_EQ(folded, ch - 'a' + 'A');
    } else if (ch < 0x80) {
      EXPECT_EQ(folded, ch) << ch;
    }
    EXPECT_EQ(FoldCase(folded), folded) << ch;  // upper case stays
  }
}

}  // namespace
}  // namespace velt::list
