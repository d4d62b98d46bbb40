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
  for (std::size_t k = 0; k < kLetters.size(); ++k)
    rank[static_cast<unsigned char>(kLetters[k])] = static_cast<unsigned char>(100 + 5 * k);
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

// The needle folded, and its two rarest bytes in either case, to try
// sixteen places at once: only a place where both agree is compared whole.
class Probe {
 public:
  explicit Probe(std::string_view needle) : folded_(needle) {
    for (char& ch : folded_) ch = static_cast<char>(kFold[static_cast<unsigned char>(ch)]);
    const auto [one, two] = RarestPlaces(folded_);
    one_ = one;
    two_ = two;
    const Cases a = CasesOf(static_cast<unsigned char>(folded_[one]));
    const Cases b = CasesOf(static_cast<unsigned char>(folded_[two]));
    aUpper_ = Splat(a.upper), aLower_ = Splat(a.lower), bUpper_ = Splat(b.upper), bLower_ = Splat(b.lower);
  }

  // The places [at, at + 16) where both rare bytes stand.
  Mask16 Candidates(const unsigned char* at) const {
    const Bytes16 atOne = Load(at + one_), atTwo = Load(at + two_);
    return ((atOne == aUpper_) | (atOne == aLower_)) & ((atTwo == bUpper_) | (atTwo == bLower_));
  }
  bool At(const unsigned char* at) const { return MatchesAt(at, folded_); }

 private:
  std::string folded_;
  std::size_t one_ = 0, two_ = 0;
  Bytes16 aUpper_, aLower_, bUpper_, bLower_;
};

namespace {

std::size_t ProbeForward(const Probe& probe, std::string_view text, std::size_t size, std::size_t from) {
  if (size > text.size()) return std::string_view::npos;
  const std::size_t last = text.size() - size;  // the last place a match can start
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = from;
  for (; i + 16 <= last + 1; i += 16) {
    const Mask16 both = probe.Candidates(bytes + i);
    if (!Any(both)) continue;
    for (std::size_t k = 0; k < 16; ++k)
      if (both[k] != 0 && probe.At(bytes + i + k)) return i + k;
  }
  for (; i <= last; ++i)
    if (probe.At(bytes + i)) return i;
  return std::string_view::npos;
}

// The same sixteen places at a time, from the end down.
std::size_t ProbeBackward(const Probe& probe, std::string_view text, std::size_t size, std::size_t from,
                          std::size_t before) {
  if (size > text.size()) return std::string_view::npos;
  const std::size_t end = std::min(before, text.size() - size + 1);  // places [from, end)
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = end;
  for (; i >= from + 16; i -= 16) {
    const Mask16 both = probe.Candidates(bytes + i - 16);
    if (!Any(both)) continue;
    for (std::size_t k = 16; k-- > 0;)
      if (both[k] != 0 && probe.At(bytes + i - 16 + k)) return i - 16 + k;
  }
  while (i > from)
    if (probe.At(bytes + --i)) return i;
  return std::string_view::npos;
}

}  // namespace

unsigned char FoldCase(unsigned char ch) { return kFold[ch]; }

std::size_t FindFolded(std::string_view text, std::string_view needle, std::size_t from) {
  return FoldedNeedle(needle).Find(text, from);
}

std::size_t FindFoldedBackward(std::string_view text, std::string_view needle, std::size_t from, std::size_t before) {
  return FoldedNeedle(needle).FindBackward(text, from, before);
}

FoldedNeedle::FoldedNeedle(std::string_view needle)
    : probe_(needle.empty() ? nullptr : std::make_shared<const Probe>(needle)), size_(needle.size()) {}

std::size_t FoldedNeedle::Find(std::string_view text, std::size_t from) const {
  return probe_ ? ProbeForward(*probe_, text, size_, from) : std::string_view::npos;
}

std::size_t FoldedNeedle::FindBackward(std::string_view text, std::size_t from, std::size_t before) const {
  return probe_ ? ProbeBackward(*probe_, text, size_, from, before) : std::string_view::npos;
}

}  // namespace velt::list
