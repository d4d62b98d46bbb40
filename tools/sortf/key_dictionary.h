// The distinct keys of many lines, each with the lines and bytes that hold
// it: the keys' words in the order they came, found again by their hash
// in a table kept at most half full. It takes at most a given number of
// keys, so that a caller can give up on keys that hardly repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velt::sortf {

template <int Words>
class KeyDictionary {
 public:
  struct Key {
    std::uint64_t word[Words];
    std::uint64_t lines = 0;
    std::uint64_t bytes = 0;
  };
  using KeyWords = std::uint64_t[Words];
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  explicit KeyDictionary(std::size_t most) : most_(most) { rehash(kFirstSlots); }

  // The number of the key of `word`, added when it is new; kNone when it is
  // new and `most` keys are in already.
  std::uint32_t add(const KeyWords& word) {
    std::size_t slot = FirstSlot(word);
    for (; slots_[slot] != kNone; slot = (slot + 1) & mask_) {
      if (same(keys_[slots_[slot]].word, word)) return slots_[slot];
    }
    if (keys_.size() == most_) return kNone;
    const auto id = static_cast<std::uint32_t>(keys_.size());
    Key& key = keys_.emplace_back();
    for (int w = 0; w < Words; ++w) key.word[w] = word[w];
    slots_[slot] = id;
    if (2 * keys_.size() > slots_.size()) rehash(2 * slots_.size());
    return id;
  }

  // Where the search for `word` starts, and asking memory for what it
  // finds there ahead of a search.
  std::size_t SlotOf(const KeyWords& word) const { return FirstSlot(word); }
  void PrefetchSlot(std::size_t slot) const { __builtin_prefetch(&slots_[slot]); }
  void PrefetchKeyAt(std::size_t slot) const {
    if (slots_[slot] != kNone) __builtin_prefetch(&keys_[slots_[slot]]);
  }

  // The number of a key that is in.
  std::uint32_t find(const KeyWords& word) const {
    std::size_t slot = FirstSlot(word);
    while (!same(keys_[slots_[slot]].word, word)) slot = (slot + 1) & mask_;
    return slots_[slot];
  }

  std::vector<Key>& keys() { return keys_; }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  static constexpr std::size_t kFirstSlots = 256;

  static bool same(const KeyWords& a, const KeyWords& b) {
    bool same = true;
    for (int w = 0; w < Words; ++w) same &= a[w] == b[w];
    return same;
  }

  // Keys differ mostly in their high bytes, which a multiplication carries
  // only upwards: each step also folds the high half down.
  std::size_t FirstSlot(const KeyWords& word) const {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    for (int w = 0; w < Words; ++w) {
      hash = (hash ^ word[w]) * kOdd;
      hash ^= hash >> 32;
    }
    return static_cast<std::size_t>((hash * kOdd) >> shift_);
  }

  void rehash(std::size_t slots) {
    slots_.assign(slots, kNone);
    mask_ = slots - 1;
    shift_ = 64 - static_cast<unsigned>(__builtin_ctzll(slots));
    for (std::size_t id = 0; id < keys_.size(); ++id) {
      std::size_t slot = FirstSlot(keys_[id].word);
      while (slots_[slot] != kNone) slot = (slot + 1) & mask_;
      slots_[slot] = static_cast<std::uint32_t>(id);
    }
  }

  std::size_t most_;
  std::vector<Key> keys_;
  std::vector<std::uint32_t> slots_;  // a key's number, or kNone
  std::size_t mask_ = 0;
  unsigned shift_ = 0;
};

}  // namespace velt::sortf
