#pragma once
// The grammar of one input at the front of the bytes: a whole key or mouse
// report, the start of a paste, bytes to drop, or not enough bytes yet.
// Used by the key decoder.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pc/input_event.h"

namespace velt::keyseq {

struct Parsed {
  enum Kind { kEvent, kPasteStart, kDrop, kIncomplete } kind = kIncomplete;
  std::size_t length = 0;  // bytes taken (all but kIncomplete)
  InputEvent event;        // kEvent
  bool runaway = false;    // kDrop of a sequence too long: skip the rest of it
};

// `maxSequence` bounds a CSI or SS3 sequence.  With `utf8` a typed
// character beyond ASCII is a key of its UTF-8 bytes (see IsCharacterKey).
// With `shift`, Shift held with Up, Down or F1 to F10 makes keys of their
// own (see keys.h); otherwise it is dropped.
Parsed ParseFront(std::string_view bytes, bool utf8, std::size_t maxSequence, bool shift = false);

// A key that is a character beyond ASCII in UTF-8 (several bytes, the
// first above 0xC1), as ParseFront gives one; a single byte above 0x7F is
// a terminal's own code, not UTF-8.
inline bool IsCharacterKey(std::string_view key) {
  return key.size() >= 2 && static_cast<unsigned char>(key[0]) >= 0xC2;
}
// Such a key as the PC delivered it: its CP437 code, or nothing when the
// PC had none.
std::optional<std::string> PcCodeOfCharacter(std::string_view key);
// Such a key as the keyboard delivers it to a program of PC codes: its
// CP437 code, or the key kScanNoPcCode when the PC had none, so that it is
// answered as every key a screen does not use.
std::string PcKeyOfCharacter(std::string_view key);
// What the bytes at the front are when no more will come: ESC alone is the
// ESC key, ESC with '[' or 'O' is that key with Alt held; anything else
// unfinished is nothing.
Parsed SettleFront(std::string_view bytes);

}  // namespace velt::keyseq
