// Finding a text without regard to case, in either reading: PC text folds
// code page 437's letters, UTF-8 every letter that has a simple capital.
#include "common/text/case_fold.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/utf8.h"

namespace velt::tools {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// `from` and `at` count bytes in `text`, also for UTF-8, and `at` is kNone when nothing is found.
// In "ab ab" a search for "AB" from 1 passes over the place at 0 and gives 3.
struct FindCase {
  const char* name;
  Encoding encoding;
  std::string text, needle;
  std::size_t from, at;
};

// googletest finds this through the argument's namespace and prints a case by its name instead of
// its raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class CaseBlind : public ::testing::TestWithParam<FindCase> {};

TEST_P(CaseBlind, FindsWhereTheNeedleStands) {
  const FindCase& c = GetParam();
  // The needle is folded beforehand, but the text is passed as it stands, so the result is a place
  // in the original bytes.
  EXPECT_EQ(FindCaseFolded(c.text, CaseFolded(c.needle, c.encoding), c.from, c.encoding), c.at);
}

constexpr Encoding kPc = Encoding::PcText;
constexpr Encoding kUtf8 = Encoding::Utf8;

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseBlind,
    ::testing::Values(
        FindCase{"SameCase", kPc, "SMITH JOHN", "JOHN", 0, 6}, FindCase{"EitherCase", kPc, "Smith John", "sMITH", 0, 0},
        FindCase{"PcLettersFold", kPc, "M\x81LLER JOS\x90", "m\x9aller jos\x82", 0, 0},
        // clang-format off
        FindCase{"AeAndNTilde", kPc, "\x92" "A\xa4" "A", "\x91" "a\xa5" "a", 0, 0},
        // clang-format on
        // Letters only: the bytes one bit away from a letter's other case
        // are other characters.
        FindCase{"BracketIsNoBrace", kPc, "a{b", "A[B", 0, kNone}, FindCase{"AtIsNoBacktick", kPc, "`", "@", 0, kNone},
        FindCase{"BoxDrawingDoesNotFold", kPc, "\xb3\xc4", "\xb3\xc4", 0, 0},
        FindCase{"BoxDrawingIsNotAnAccent", kPc, "\xb3", "\x93", 0, kNone},
        FindCase{"FromSkipsAnEarlierOne", kPc, "ab ab", "AB", 1, 3}, FindCase{"AtTheVeryEnd", kPc, "xxab", "ab", 0, 2},
        FindCase{"FromAtTheLastPlace", kPc, "xxab", "ab", 2, 2},
        FindCase{"FromPastTheLastPlace", kPc, "xxab", "ab", 3, kNone},
        FindCase{"FromBeyondTheText", kPc, "ab", "a", 9, kNone}, FindCase{"OverlappingStart", kPc, "aaab", "aab", 0, 1},
        FindCase{"LongerThanTheText", kPc, "abc", "abcd", 0, kNone}, FindCase{"InAnEmptyText", kPc, "", "a", 0, kNone},
        FindCase{"EmptyNeedle", kPc, "abc", "", 0, kNone},
        FindCase{"TabAndNul", kPc, std::string("a\t\0b", 4), std::string("\t\0B", 3), 0, 1},
        // UTF-8: every letter with a simple capital, the byte where it starts.
        FindCase{"Utf8AccentsFold", kUtf8, "M\xC3\xBCller, Jos\xC3\xA9", "m\xC3\x9cLLER, JOS\xC3\x89", 0, 0},
        FindCase{"Utf8BeyondCodePage437", kUtf8, "Wa\xC5\x82\xC4\x99sa", "\xC5\x81\xC4\x98S", 0, 2},
        FindCase{"Utf8Cyrillic", kUtf8, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\xB8\xD0\x92\xD0\x90\xD0\x9D", 0, 0},
        // clang-format off
        FindCase{"Utf8SharpSHasNoCapital", kUtf8, "STRASSE", "stra\xC3\x9F" "e", 0, kNone},
        FindCase{"Utf8SharpSMatchesItself", kUtf8, "Stra\xC3\x9F" "e", "STRA\xC3\x9F" "E", 0, 0},
        // clang-format on
        FindCase{"Utf8CapitalWithMoreBytes", kUtf8, "\xC4\xB1", "I", 0, 0},  // dotless i and I
        FindCase{"Utf8OnlyAtCodePointStarts", kUtf8, "\xC3\xA9\xC3\xA9", "\xC3\xA9", 1, 2},
        FindCase{"Utf8PcBytesAreOtherCharacters", kUtf8, "Jos\xC3\xA9", "Jos\x82", 0, kNone},
        FindCase{"PcTextUtf8BytesAreTwoCharacters", kPc, "Jos\xC3\xA9", "JOS\xC3\xA9", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaseFolded, EachCharacterOfTheReading) {
  EXPECT_EQ(CaseFolded("a\xC3\xA9\xE4\xB8\xAD", Encoding::Utf8), (std::u32string{U'A', U'É', U'中'}));
  EXPECT_EQ(CaseFolded("a\x82", Encoding::PcText), (std::u32string{U'A', 0x90}));
  EXPECT_EQ(CaseFolded("\xFF", Encoding::Utf8), (std::u32string{kReplacement}));
}

}  // namespace
}  // namespace velt::tools
