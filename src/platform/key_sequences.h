#pragma once
// The grammar of one key at the front of the input: a whole key, bytes to
// drop, or not enough bytes yet.  Used by the key decoder.
#include <cstddef>
#include <string>
#include <string_view>

namespace velt::keyseq {

struct Parsed {
  enum Kind { kKey, kDrop, kIncomplete } kind = kIncomplete;
  std::size_t length = 0;   // bytes taken (kKey, kDrop)
  std::string key;          // kKey
  bool runaway = false;     // kDrop of a sequence too long: skip the rest of it
};

// `maxSequence` bounds a CSI or SS3 sequence.
Parsed ParseFront(std::string_view bytes, bool utf8, std::size_t maxSequence);

}  // namespace velt::keyseq
