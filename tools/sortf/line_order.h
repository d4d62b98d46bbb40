// The order of sortf's records: each line becomes a fixed-size record that
// holds the first bytes of its key (blank-padded, folded) as big-endian
// words and the line's place in the input, so that most comparisons are on
// integers and the place makes every sort stable. Keys longer than the words compare
// their remaining bytes from the line itself. In a UTF-8 file the key's
// bytes are those of utf8_key.h, which may be more than its columns.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/ascii_case.h"
#include "common/text/line_ending.h"
#include "key_switch.h"
#include "utf8_key.h"

namespace velt::sortf {

// A line's place: its start in the buffer and its length with the ending,
// packed in one word. Places grow with the start, so they break ties in
// input order; a length too big for its field is found again in the data.
class Places {
 public:
  static constexpr unsigned kLengthBits = 24;
  static constexpr std::uint64_t kLongLine = (std::uint64_t{1} << kLengthBits) - 1;
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << (64 - kLengthBits);

  explicit Places(std::string_view data) : data_(data) {}

  static std::uint64_t pack(std::size_t start, std::size_t length) {
    return (std::uint64_t{start} << kLengthBits) | std::min<std::uint64_t>(length, kLongLine);
  }
  static std::size_t start(std::uint64_t place) { return static_cast<std::size_t>(place >> kLengthBits); }

  std::size_t length(std::uint64_t place) const {
    const std::uint64_t length = place & kLongLine;
    if (length < kLongLine) return static_cast<std::size_t>(length);
    const std::size_t from = start(place);
    const void* feed = std::memchr(data_.data() + from, '\n', data_.size() - from);
    return feed == nullptr ? data_.size() - from
                           : static_cast<std::size_t>(static_cast<const char*>(feed) - data_.data()) + 1 - from;
  }

  const char* bytes(std::uint64_t place) const { return data_.data() + start(place); }
  std::string_view line(std::uint64_t place) const { return {bytes(place), length(place)}; }
  const char* data() const { return data_.data(); }
  std::size_t size() const { return data_.size(); }

 private:
  std::string_view data_;
};

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable MakeTable(bool fold) {
  ByteTable table{};
  for (int i = 0; i < 256; ++i) {
    const auto byte = static_cast<char>(i);
    table[i] = static_cast<unsigned char>(fold ? AsciiUpper(byte) : byte);
  }
  return table;
}

inline constexpr ByteTable kFoldTable = MakeTable(true);
inline constexpr ByteTable kExactTable = MakeTable(false);

// kFoldTable applied to eight bytes at once: a byte from 'a' to 'z' loses
// 0x20, every other byte stays.
constexpr std::uint64_t FoldWord(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  const std::uint64_t low7 = bytes & ~kHigh;
  const std::uint64_t from_a = low7 + (0x80 - 'a') * kOnes;      // high bit set where low7 >= 'a'
  const std::uint64_t past_z = low7 + (0x80 - 'z' - 1) * kOnes;  // high bit set where low7 > 'z'
  const std::uint64_t lower = from_a & ~past_z & ~bytes & kHigh;
  return bytes - (lower >> 2);
}

// Every byte value in every place of a word, beside other bytes, folds as
// the table says.
constexpr bool FoldWordFollowsTheTable() {
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned at = 0; at < 8; ++at) {
      std::uint64_t word = 0;
      for (unsigned j = 0; j < 8; ++j) word |= std::uint64_t{j == at ? value : (value + 37 * j) & 0xFF} << (8 * j);
      const std::uint64_t folded = FoldWord(word);
      for (unsigned j = 0; j < 8; ++j) {
        if (((folded >> (8 * j)) & 0xFF) != kFoldTable[(word >> (8 * j)) & 0xFF]) return false;
      }
    }
  }
  return true;
}
static_assert(FoldWordFollowsTheTable());

template <int Words>
struct Record {
  std::uint64_t word[Words];
  std::uint64_t place;  // see Places
};

template <int Words, bool Tail>
class LineOrder {
 public:
  static constexpr std::size_t kPrefix = Words * 8;

  LineOrder(const Places& places, const KeySpec& key)
      : places_(places),
        utf8_(key.encoding == tools::Encoding::Utf8),
        utf8_key_(key),
        table_(key.fold ? kFoldTable.data() : kExactTable.data()),
        fold_(key.fold),
        column_(key.first - 1),
        width_(key.width()),
        prefix_(key.ToEnd() ? kPrefix : std::min(kPrefix, key.width())) {
    for (int w = 0; w < Words; ++w) {
      const std::size_t bytes = std::clamp<std::size_t>(prefix_, 8 * w, 8 * w + 8) - 8 * w;
      kept_[w] = bytes == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * bytes);
    }
  }

  // `line` is the line at `place`, without its ending.
  void fill(Record<Words>& record, std::uint64_t place, std::string_view line) const {
    record.place = place;
    const char* key = line.data() + column_;
    // Most lines hold the whole key: then it is read eight bytes at a time.
    // So too in a UTF-8 file where the line is ASCII up to the key's end,
    // its columns bytes then, as most lines of a master file are.
    if (column_ + prefix_ <= line.size() && key + kPrefix <= places_.data() + places_.size() &&
        (!utf8_ || AsciiThroughKey(line))) {
      for (int w = 0; w < Words; ++w) {
        std::uint64_t word;
        std::memcpy(&word, key + 8 * w, 8);
        record.word[w] = __builtin_bswap64(fold_ ? FoldWord(word) : word) & kept_[w];
      }
      return;
    }
    unsigned char bytes[kPrefix] = {};
    if (utf8_) {
      utf8_key_.fill(bytes, line);
    } else {
      for (std::size_t j = 0; j < prefix_; ++j) {
        const std::size_t at = column_ + j;
        bytes[j] = at < line.size() ? table_[static_cast<unsigned char>(line[at])] : ' ';
      }
    }
    for (int w = 0; w < Words; ++w) {
      std::uint64_t word;
      std::memcpy(&word, bytes + 8 * w, 8);
      record.word[w] = __builtin_bswap64(word);
    }
  }

  bool operator()(const Record<Words>& a, const Record<Words>& b) const {
    for (int w = 0; w < Words; ++w) {
      if (a.word[w] != b.word[w]) return a.word[w] < b.word[w];
    }
    if (RestMayDiffer(a)) {
      const int tail = CompareTail(a.place, b.place);
      if (tail != 0) return tail < 0;
    }
    return a.place < b.place;
  }

  // Whether records whose words are those of `record` may still differ in
  // their keys, past the words.
  bool RestMayDiffer(const Record<Words>& record) const {
    if constexpr (Tail) return !utf8_ || utf8_key_.GoesOn(record.word[Words - 1]);
    return false;
  }

 private:
  // The line's bytes up to the key's end and one more (no combining mark
  // on the key's last character) are ASCII; the key then fits the words,
  // since a UTF-8 engine has words for two bytes a column.
  bool AsciiThroughKey(std::string_view line) const {
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    const std::size_t end = std::min(line.size(), column_ + prefix_ + 1);
    std::uint64_t any = 0;
    std::size_t at = 0;
    for (; at + 8 <= end; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, line.data() + at, 8);
      any |= word;
    }
    for (; at < end; ++at) any |= static_cast<unsigned char>(line[at]);
    return (any & kHigh) == 0;
  }

  int CompareTail(std::uint64_t a, std::uint64_t b) const {
    const std::string_view la = tools::WithoutLineEnding(places_.line(a));
    const std::string_view lb = tools::WithoutLineEnding(places_.line(b));
    if (utf8_) return utf8_key_.CompareRest(la, lb);
    const std::size_t from = column_ + kPrefix;
    const std::size_t to = width_ != 0 ? column_ + width_ : std::max(la.size(), lb.size());
    for (std::size_t at = from; at < to; ++at) {
      const unsigned char ca = at < la.size() ? table_[static_cast<unsigned char>(la[at])] : ' ';
      const unsigned char cb = at < lb.size() ? table_[static_cast<unsigned char>(lb[at])] : ' ';
      if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
  }

  Places places_;
  bool utf8_;
  Utf8KeyPrefix<kPrefix> utf8_key_;
  const unsigned char* table_;
  bool fold_;
  std::uint64_t kept_[Words];  // the bits of each word that hold key bytes
  std::size_t column_;
  std::size_t width_;
  std::size_t prefix_;
};

}  // namespace velt::sortf
