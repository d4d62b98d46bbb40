/*
 * Checks the search that disregards case, forwards and backwards, and the byte folding behind it.
 * Both directions are tested in two steps: a table of short cases with answers worked out by hand,
 * then 300 rounds of random text in which the answer must equal that of a plain search written
 * here. The plain backward search is built on the plain forward one, and both compare bytes
 * through FoldCase itself. So the random rounds take the folding as given, and the tables and the
 * last test pin it down.
 */
#include "text_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velt::list {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// `from` is the first place where a match may start, itself included; `at` is the expected start,
// or kNowhere.
struct FindCase {
  std::string text;
  std::string needle;
  std::size_t from;
  std::size_t at;
};

TEST(FindFolded, FindsWithoutRegardToCaseFromTheGivenPlace) {
  // SALES starts at byte 8, so from 8 still finds it and from 9 does not. The brackets and braces
  // differ by 0x20, just as the two cases of an ASCII letter do, so a fold that merely cleared
  // that bit would match them. Strings holding a zero byte are given their length, since a plain
  // literal would end at the zero.
  const FindCase cases[] = {
      {"Network SALES dept", "sales", 0, 8},
      {"Network SALES dept", "SaLeS", 0, 8},
      {"Network SALES dept", "sales", 8, 8},
      {"Network SALES dept", "sales", 9, kNowhere},
      {"abcabc", "ABC", 1, 3},
      {"abc", "abcd", 0, kNowhere},
      {"abc", "", 0, kNowhere},
      {"", "a", 0, kNowhere},
      {"x\x80y", "\x87", 0, 1},  // c-cedilla in either case
      {"x\x87y", "\x80", 0, 1},
      {"[\\]", "{|}", 0, kNowhere},  // not letters: no case
      {"tab\there", "B\tH", 0, 2},
      {std::string("a\0b", 3), std::string("\0B", 2), 0, 1},
      {"aaab", "aab", 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFolded(c.text, c.needle, c.from), c.at)
        << ::testing::PrintToString(c.text) << " / " << ::testing::PrintToString(c.needle) << " from " << c.from;
}

// The obvious search, a place at a time.
std::size_t NaiveFind(std::string_view text, std::string_view needle, std::size_t from) {
  // Adding on the left keeps a needle longer than the text from wrapping an unsigned subtraction;
  // an empty needle is found nowhere.
  for (std::size_t i = from; !needle.empty() && i + needle.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < needle.size() &&
           FoldCase(static_cast<unsigned char>(text[i + k])) == FoldCase(static_cast<unsigned char>(needle[k])))
      ++k;
    if (k == needle.size()) return i;
  }
  return kNowhere;
}

// Long texts, where sixteen places are tried at once: matches and near
// misses at every place of a block and at the very end, needles whose
// rarest bytes agree while others do not, letters in both cases.
TEST(FindFolded, FindsWhatAPlaceByPlaceSearchFindsInLongTexts) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(11);
  const std::string alphabet = "aAbB  ,-eE\x87\x80\x94\x99x1";
  for (int round = 0; round < 300; ++round) {
    std::string text(16 + random() % 200, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    const std::size_t length = 1 + random() % 6;
    // The + 1 lets the needle be taken from the very end of the text. The text has at least 16
    // bytes and the needle at most 6, so the difference can't wrap.
    const std::size_t at = random() % (text.size() - length + 1);
    std::string needle = text.substr(at, length);
    // After this the needle may stand elsewhere or nowhere, so the expected place comes from
    // NaiveFind and not from `at`.
    for (char& ch : needle)
      if (random() % 2 == 0) ch = alphabet[random() % alphabet.size()];  // now and then a near miss
    for (std::size_t from : {std::size_t{0}, at, text.size() / 2, text.size() - 1})
      ASSERT_EQ(FindFolded(text, needle, from), NaiveFind(text, needle, from))
          << ::testing::PrintToString(text) << " / " << ::testing::PrintToString(needle) << " from " << from;
  }
}

// A match must start in [from, before); its end is bound only by the text.
struct BackwardCase {
  std::string text;
  std::string needle;
  std::size_t from;
  std::size_t before;
  std::size_t at;
};

TEST(FindFoldedBackward, FindsTheLastPlaceBeforeTheGivenOne) {
  const BackwardCase cases[] = {
      {"sales Network SALES dept", "sales", 0, 24, 14},
      {"sales Network SALES dept", "sales", 0, 15, 14},  // a match may run on past `before`
      {"sales Network SALES dept", "sales", 0, 14, 0},
      {"sales Network SALES dept", "sales", 1, 14, kNowhere},  // none starts in [1, 14)
      {"sales", "sales", 0, 0, kNowhere},
      {"abcabc", "ABC", 0, 6, 3},
      {"aaaa", "aa", 0, 4, 2},  // the last place the text leaves room for
      {"aaaa", "aa", 0, 2, 1},
      {"abc", "abcd", 0, 3, kNowhere},
      {"abc", "", 0, 3, kNowhere},
      {"", "a", 0, 0, kNowhere},
      {"x\x80y\x87", "\x87", 0, 4, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFoldedBackward(c.text, c.needle, c.from, c.before), c.at)
        << ::testing::PrintToString(c.text) << " / " << ::testing::PrintToString(c.needle) << " in [" << c.from << ", "
        << c.before << ")";
}

// The obvious backward search, a place at a time.
std::size_t NaiveFindBackward(std::string_view text, std::string_view needle, std::size_t from, std::size_t before) {
  std::size_t last = kNowhere;
  // Stepping on by one byte, not by the needle's length, counts overlapping matches: "aa" in
  // "aaaa" before 2 is met at 0, then 1, and the 2 after that ends the loop.
  for (std::size_t at = NaiveFind(text, needle, from); at != kNowhere && at < before;
       at = NaiveFind(text, needle, at + 1))
    last = at;
  return last;
}

TEST(FindFoldedBackward, FindsWhatAPlaceByPlaceSearchFindsInLongTexts) {
  std::mt19937 random(12);
  const std::string alphabet = "aAbB  ,-eE\x87\x80\x94\x99x1";
  for (int round = 0; round < 300; ++round) {
    std::string text(16 + random() % 200, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    const std::size_t length = 1 + random() % 6;
    const std::size_t at = random() % (text.size() - length + 1);
    std::string needle = text.substr(at, length);
    for (char& ch : needle)
      if (random() % 2 == 0) ch = alphabet[random() % alphabet.size()];
    // at + 1 still admits a match at `at`, while `at` itself shuts it out. Some pairs leave an
    // empty stretch with `from` at or past `before`, and 17 lies past the end of a 16-byte text.
    for (std::size_t before : {text.size(), at + 1, at, text.size() / 2, std::size_t{17}})
      for (std::size_t from : {std::size_t{0}, std::size_t{3}, at})
        ASSERT_EQ(FindFoldedBackward(text, needle, from, before), NaiveFindBackward(text, needle, from, before))
            << ::testing::PrintToString(text) << " / " << ::testing::PrintToString(needle) << " in [" << from << ", "
            << before << ")";
  }
}

TEST(FoldCase, FoldsLettersOnly) {
  // An int counter can reach 256 and end the loop; an unsigned char would wrap to 0.
  for (int ch = 0; ch < 256; ++ch) {
    const auto folded = FoldCase(static_cast<unsigned char>(ch));
    if (ch >= 'a' && ch <= 'z') {
      EXPECT_EQ(folded, ch - 'a' + 'A');
    } else if (ch < 0x80) {
      EXPECT_EQ(folded, ch) << ch;
    }
    // For bytes from 0x80 up this is the only check made here: folding twice gives the same as
    // folding once.
    EXPECT_EQ(FoldCase(folded), folded) << ch;  // upper case stays
  }
}

}  // namespace
}  // namespace velt::list
