// Sorts records by the bytes of their key words, most significant first:
// each pass spreads a range over 256 buckets by one byte, then each bucket
// goes on with the next byte. When the words hold the whole key, the line's
// place follows them as more bytes, so that equal keys come out in input
// order without a comparison; small ranges, and keys that go on past the
// words, go to std::sort with the full order.
//
// A range too big for the scratch buffer is spread in place (American flag
// sort); a smaller one through the buffer, which costs no mispredicted
// branch per record.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "line_order.h"

namespace velt::sortf {

template <int Words, bool Tail>
class RadixSorter {
 public:
  using Rec = Record<Words>;
  static constexpr std::ptrdiff_t kSmallRange = 48;
  // 128 KiB a thread: it fits the cache beside the range being spread.
  static constexpr std::size_t kScratchRecords = 4 * 1024;

  // A range whose records share the bytes before `byte`.
  struct Range {
    Rec* begin;
    Rec* end;
    std::size_t byte;
  };

  explicit RadixSorter(const LineOrder<Words, Tail>& order)
      : order_(order), scratch_(std::make_unique_for_overwrite<Rec[]>(kScratchRecords)) {}

  void sort(Rec* begin, Rec* end) { sort(begin, end, 0); }
  void sort(const Range& range) { sort(range.begin, range.end, range.byte); }

  // The first pass alone: every range it leaves, in ascending order, so
  // that other threads can sort them and what is sorted can be merged
  // before the rest is. A range of one record is sorted already.
  std::vector<Range> split(Rec* begin, Rec* end) {
    std::vector<Range> left;
    if (begin == end) return left;
    if (end - begin <= kSmallRange) {
      left.push_back({begin, end, 0});
      return left;
    }
    const std::size_t byte = FirstDifference(begin, end, 0);
    if (byte == kRadixBytes) {
      left.push_back({begin, end, byte});
      return left;
    }
    const Bounds bounds = spread(begin, end, byte);
    for (unsigned b = 0; b < 256; ++b) {
      if (bounds[b + 1] > bounds[b]) left.push_back({begin + bounds[b], begin + bounds[b + 1], byte + 1});
    }
    return left;
  }

  // Compares the first `bytes` bytes of two records' keys, as the order
  // does: less than, equal to or greater than zero.
  static int ComparePrefix(const Rec& a, const Rec& b, std::size_t bytes) {
    for (std::size_t w = 0; 8 * w < bytes; ++w) {
      const std::size_t taken = std::min<std::size_t>(8, bytes - 8 * w);
      const std::uint64_t kept = ~std::uint64_t{0} << (64 - 8 * taken);
      const std::uint64_t x = KeyWord(a, w) & kept, y = KeyWord(b, w) & kept;
      if (x != y) return x < y ? -1 : 1;
    }
    return 0;
  }

 private:
  // The place is unique, so its bytes settle every tie that the words leave.
  static constexpr std::size_t kRadixBytes = Words * 8 + (Tail ? 0 : 8);

  using Counts = std::array<std::size_t, 256>;
  using Bounds = std::array<std::size_t, 257>;

  // Word w of the key words followed by the place.
  static std::uint64_t KeyWord(const Rec& record, std::size_t w) { return w < Words ? record.word[w] : record.place; }

  static unsigned KeyByte(const Rec& record, std::size_t byte) {
    return static_cast<unsigned>(KeyWord(record, byte / 8) >> (56 - 8 * (byte % 8))) & 0xFFu;
  }

  void sort(Rec* begin, Rec* end, std::size_t byte) {
    if (end - begin > kSmallRange) byte = FirstDifference(begin, end, byte);
    if (byte == kRadixBytes || end - begin <= kSmallRange) {
      std::sort(begin, end, order_);
      return;
    }
    const Bounds bounds = spread(begin, end, byte);
    for (unsigned b = 0; b < 256; ++b) {
      if (bounds[b + 1] - bounds[b] > 1) sort(begin + bounds[b], begin + bounds[b + 1], byte + 1);
    }
  }

  // Puts the records in the order of byte `byte`; where each bucket starts.
  Bounds spread(Rec* begin, Rec* end, std::size_t byte) {
    Counts counts{};
    for (const Rec* r = begin; r != end; ++r) ++counts[KeyByte(*r, byte)];
    Bounds bounds;
    bounds[0] = 0;
    for (unsigned b = 0; b < 256; ++b) bounds[b + 1] = bounds[b] + counts[b];
    if (bounds[256] <= kScratchRecords) {
      SpreadThroughScratch(begin, end, byte, bounds);
    } else {
      SpreadInPlace(begin, byte, bounds);
    }
    return bounds;
  }

  // The first byte from `byte` on in which the records are not all alike,
  // or kRadixBytes: one pass a word, however many bytes they share (blanks,
  // the zeros past the key, the high bytes of the place). The bytes before
  // `byte` are alike already: they brought the records into this range.
  static std::size_t FirstDifference(const Rec* begin, const Rec* end, std::size_t byte) {
    for (std::size_t w = byte / 8; 8 * w < kRadixBytes; ++w) {
      const std::uint64_t first = KeyWord(*begin, w);
      std::uint64_t differs = 0;
      for (const Rec* r = begin + 1; r != end; ++r) differs |= KeyWord(*r, w) ^ first;
      if (differs != 0) return 8 * w + static_cast<std::size_t>(__builtin_clzll(differs)) / 8;
    }
    return kRadixBytes;
  }

  void SpreadThroughScratch(Rec* begin, const Rec* end, std::size_t byte, const Bounds& bounds) {
    std::array<std::size_t, 256> next;
    std::copy(bounds.begin(), bounds.end() - 1, next.begin());
    for (const Rec* r = begin; r != end; ++r) scratch_[next[KeyByte(*r, byte)]++] = *r;
    std::copy(scratch_.get(), scratch_.get() + bounds[256], begin);
  }

  static void SpreadInPlace(Rec* begin, std::size_t byte, const Bounds& bounds) {
    std::array<std::size_t, 256> next;
    std::copy(bounds.begin(), bounds.end() - 1, next.begin());
    for (unsigned b = 0; b < 256; ++b) {
      while (next[b] < bounds[b + 1]) {
        Rec& record = begin[next[b]];
        const unsigned home = KeyByte(record, byte);
        if (home == b) {
          ++next[b];
        } else {
          std::swap(record, begin[next[home]++]);
        }
      }
    }
  }

  const LineOrder<Words, Tail>& order_;
  std::unique_ptr<Rec[]> scratch_;
};

}  // namespace velt::sortf
