#include "text_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/text/cp437_case.h"

namespace velt::list {

namespace {

// The fold of code page 437, as the editor's find has it.
constexpr const std::array<unsigned char, 256>& kFold = tools::kCp437Upper;

// The bytes that fold to `folded`: itself and its lower case, if it has one.
struct Cases {
  unsigned char upper;
  unsigned char lower;
};

constexpr Cases CasesOf(unsigned char folded) {
  Cases cases{folded, folded};
  for (int c = 0; c < 256; ++c)
    if (kFold[static_cast<std::size_t>(c)] == folded && c != folded) cases.lower = static_cast<unsigned char>(c);
  return cases;
}

// Two bytes are enough for every case only when no three fold alike.
constexpr bool AtMostTwoCasesEach() {
  for (int folded = 0; folded < 256; ++folded) {
    int cases = 0;
    for (int c = 0; c < 256; ++c) cases += kFold[static_cast<std::size_t>(c)] == folded;
    if (cases > 2) return false;
  }
  return true;
}
static_assert(AtMostTwoCasesEach());

// How common a byte is in text, roughly: blanks, then letters in the order
// of their frequency, digits and the common punctuation; everything else
// is rare.  Only the choice of the bytes to look for first depends on it.
constexpr std::array<unsigned char, 256> MakeCommonness() {
  std::array<unsigned char, 256> rank{};
  for (auto& r : rank) r = 10;
  constexpr std::string_view kLetters = "ZQXJKVBPYGFWMUCLDRHSNIOATE";  // rarest first
  for (std::size_t k = 0; k < kLetters.size(); ++k) rank[static_cast<unsigned char>(kLetters[k])] =
      static_cast<unsigned char>(100 + 5 * k);
  for (int d = '0'; d <= '9'; ++d) rank[static_cast<std::size_t>(d)] = 150;
  for (const char c : std::string_view(",.-_:;/()'\"")) rank[static_cast<unsigned char>(c)] = 80;
  rank[static_cast<unsigned char>('\t')] = 200;
  rank[static_cast<unsigned char>(' ')] = 255;
  return rank;
}

constexpr std::array<unsigned char, 256> kCommonness = MakeCommonness();

// The two places of the folded needle with its rarest bytes, in order.
std::array<std::size_t, 2> RarestPlaces(const std::string& folded) {
  std::size_t rarest = 0;
  for (std::size_t k = 1; k < folded.size(); ++k)
    if (kCommonness[static_cast<unsigned char>(folded[k])] < kCommonness[static_cast<unsigned char>(folded[rarest])])
      rarest = k;
  std::size_t second = rarest;
  for (std::size_t k = 0; k < folded.size(); ++k) {
    if (k == rarest) continue;
    if (second == rarest ||
        kCommonness[static_cast<unsigned char>(folded[k])] < kCommonness[static_cast<unsigned char>(folded[second])])
      second = k;
  }
  return {std::min(rarest, second), std::max(rarest, second)};
}

// Sixteen bytes at once, in the compiler's vector type: every machine it
// targets has vector compares, and where one has not they are loops.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = signed char __attribute__((vector_size(16)));  // what a compare gives: 0 or -1

Bytes16 Load(const unsigned char* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

Bytes16 Splat(unsigned char byte) {
  Bytes16 bytes;
  for (int k = 0; k < 16; ++k) bytes[k] = byte;
  return bytes;
}

bool Any(Mask16 bytes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &bytes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

bool MatchesAt(const unsigned char* at, const std::string& folded) {
  for (std::size_t k = 0; k < folded.size(); ++k)
    if (kFold[at[k]] != static_cast<unsigned char>(folded[k])) return false;
  return true;
}

}  // namespace

unsigned char FoldCase(unsigned char ch) { return kFold[ch]; }

// Sixteen places are tried at once by the needle's two rarest bytes, in
// either case; only a place where both agree is compared whole.
std::size_t FindFolded(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
  std::string folded(needle);
  for (char& ch : folded) ch = static_cast<char>(kFold[static_cast<unsigned char>(ch)]);
  const std::size_t last = text.size() - folded.size();  // the last place a match can start
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const auto [one, two] = RarestPlaces(folded);
  const Cases a = CasesOf(static_cast<unsigned char>(folded[one]));
  const Cases b = CasesOf(static_cast<unsigned char>(folded[two]));
  const Bytes16 aUpper = Splat(a.upper), aLower = Splat(a.lower);
  const Bytes16 bUpper = Splat(b.upper), bLower = Splat(b.lower);
  std::size_t i = from;
  for (; i + 16 <= last + 1; i += 16) {
    const Bytes16 atOne = Load(bytes + i + one), atTwo = Load(bytes + i + two);
    const Mask16 both = ((atOne == aUpper) | (atOne == aLower)) & ((atTwo == bUpper) | (atTwo == bLower));
    if (!Any(both)) continue;
    for (std::size_t k = 0; k < 16; ++k)
      if (both[k] != 0 && MatchesAt(bytes + i + k, folded)) return i + k;
  }
  for (; i <= last; ++i)
    if (MatchesAt(bytes + i, folded)) return i;
  return std::string_view::npos;
}

}  // namespace velt::list
