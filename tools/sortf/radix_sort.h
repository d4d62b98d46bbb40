// Sorts records by the bytes of their key words, most significant first,
// in place (American flag sort): each pass spreads a range over 256 buckets
// by one byte, then each bucket goes on with the next byte. Small ranges and
// ranges whose key bytes are all used up go to std::sort with the full order,
// which also breaks ties by the line's place.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "line_order.h"

namespace velt::sortf {

namespace radix_detail {

inline constexpr std::ptrdiff_t kSmallRange = 48;

template <int Words>
inline unsigned key_byte(const Record<Words>& record, std::size_t byte) {
  return static_cast<unsigned>(record.word[byte / 8] >> (56 - 8 * (byte % 8))) & 0xFFu;
}

// Puts the records of [begin, end) in the order of their byte `byte`;
// `bounds[b]` is where bucket b starts, `bounds[256]` the end.
template <int Words>
void spread(Record<Words>* begin, Record<Words>* end, std::size_t byte, std::array<std::size_t, 257>& bounds) {
  std::array<std::size_t, 256> count{};
  for (const Record<Words>* r = begin; r != end; ++r) ++count[key_byte(*r, byte)];
  bounds[0] = 0;
  for (unsigned b = 0; b < 256; ++b) bounds[b + 1] = bounds[b] + count[b];
  std::array<std::size_t, 256> next;
  std::copy(bounds.begin(), bounds.end() - 1, next.begin());
  for (unsigned b = 0; b < 256; ++b) {
    while (next[b] < bounds[b + 1]) {
      Record<Words>& record = begin[next[b]];
      const unsigned home = key_byte(record, byte);
      if (home == b) {
        ++next[b];
      } else {
        std::swap(record, begin[next[home]++]);
      }
    }
  }
}

}  // namespace radix_detail

template <int Words, typename Order>
void radix_sort(Record<Words>* begin, Record<Words>* end, const Order& order, std::size_t byte = 0) {
  using namespace radix_detail;
  constexpr std::size_t kKeyBytes = Words * 8;
  // Bytes that every record shares (blanks, the zeros past the key) need no pass.
  while (byte < kKeyBytes && end - begin > kSmallRange) {
    const unsigned first = key_byte(*begin, byte);
    if (!std::all_of(begin + 1, end, [&](const Record<Words>& r) { return key_byte(r, byte) == first; })) break;
    ++byte;
  }
  if (byte == kKeyBytes || end - begin <= kSmallRange) {
    std::sort(begin, end, order);
    return;
  }
  std::array<std::size_t, 257> bounds;
  spread(begin, end, byte, bounds);
  for (unsigned b = 0; b < 256; ++b) {
    if (bounds[b + 1] - bounds[b] > 1) radix_sort(begin + bounds[b], begin + bounds[b + 1], order, byte + 1);
  }
}

}  // namespace velt::sortf
