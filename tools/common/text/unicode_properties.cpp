#include "common/text/unicode_properties.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/text/unicode_data.h"

namespace velt::tools {

namespace {

using unicode_data::CodeRange;

template <std::size_t N>
bool InRanges(const std::array<CodeRange, N>& ranges, char32_t c) {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t value, const CodeRange& r) { return value < r.first; });
  return after != ranges.begin() && c <= std::prev(after)->last;
}

// The capitals of the two-byte code points, U+0080 to U+07FF, looked up
// directly: the accented letters of the names in a master file.
constexpr char32_t kDirect = 0x800;

constexpr std::array<char16_t, kDirect> MakeDirectUpper() {
  std::array<char16_t, kDirect> table{};
  for (std::size_t c = 0; c < kDirect; ++c) table[c] = static_cast<char16_t>(c);
  for (const auto& run : unicode_data::kUpper) {
    for (char32_t c = run.first; c <= run.last && c < kDirect; ++c)
      table[c] = static_cast<char16_t>(static_cast<int>(c) + run.delta);
  }
  return table;
}

constexpr std::array<char16_t, kDirect> kDirectUpper = MakeDirectUpper();

// Whether each code point of the Basic Multilingual Plane lies in the
// ranges, one bit each: a line of ten megabytes of Chinese is counted
// without a search per character.
class PlaneBits {
 public:
  template <std::size_t N>
  constexpr explicit PlaneBits(const std::array<CodeRange, N>& ranges) {
    for (const CodeRange& r : ranges) {
      for (char32_t c = r.first; c <= r.last && c < kPlane;) {
        if (c % 64 == 0 && c + 63 <= r.last) {  // whole words at once: fewer steps at compile time
          words_[c / 64] = ~std::uint64_t{0};
          c += 64;
        } else {
          words_[c / 64] |= std::uint64_t{1} << (c % 64);
          ++c;
        }
      }
    }
  }
  constexpr bool Has(char32_t c) const { return ((words_[c / 64] >> (c % 64)) & 1) != 0; }
  static constexpr char32_t kPlane = 0x10000;

 private:
  std::array<std::uint64_t, kPlane / 64> words_{};
};

constexpr PlaneBits kWideBits(unicode_data::kWide);
constexpr PlaneBits kCombiningBits(unicode_data::kCombining);

}  // namespace

bool IsWide(char32_t c) { return c < PlaneBits::kPlane ? kWideBits.Has(c) : InRanges(unicode_data::kWide, c); }

bool IsCombining(char32_t c) {
  return c < PlaneBits::kPlane ? kCombiningBits.Has(c) : InRanges(unicode_data::kCombining, c);
}

bool IsHidden(char32_t c) { return InRanges(unicode_data::kHidden, c); }

char32_t SimpleUpper(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  if (c < kDirect) return kDirectUpper[c];
  const auto& runs = unicode_data::kUpper;
  const auto after = std::upper_bound(runs.begin(), runs.end(), c,
                                      [](char32_t value, const unicode_data::UpperRun& r) { return value < r.first; });
  if (after == runs.begin() || c > std::prev(after)->last) return c;
  return static_cast<char32_t>(static_cast<int>(c) + std::prev(after)->delta);
}

}  // namespace velt::tools
