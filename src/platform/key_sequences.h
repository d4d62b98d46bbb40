#pragma once
// The grammar of one input at the front of the bytes: a whole key or mouse
// report, the start of a paste, bytes to drop, or not enough bytes yet.
// Used by the key decoder.
#include <cstddef>
#include <string_view>

#include "platform/input_event.h"

namespace velt::keyseq {

struct Parsed {
  enum Kind { kEvent, kPasteStart, kDrop, kIncomplete } kind = kIncomplete;
  std::size_t length = 0;   // bytes taken (all but kIncomplete)
  InputEvent event;         // kEvent
  bool runaway = false;     // kDrop of a sequence too long: skip the rest of it
};

// `maxSequence` bounds a CSI or SS3 sequence.
Parsed ParseFront(std::string_view bytes, bool utf8, std::size_t maxSequence);
// What the bytes at the front are when no more will come: ESC alone is the
// ESC key, ESC with '[' or 'O' is that key with Alt held; anything else
// unfinished is nothing.
Parsed SettleFront(std::string_view bytes);

}  // namespace velt::keyseq
