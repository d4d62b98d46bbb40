/*
 * Turns raw input bytes into key and paste events. Feed only appends to the pending bytes and
 * stamps the time; NextEvent takes one event at a time off the front, serving an open paste first,
 * then an unfinished skip, then the parser. An incomplete sequence stays pending until kEscWait
 * passes with no new byte.
 */
#include "keyboard/key_decoder.h"

#include <variant>

#include "keyboard/key_sequences.h"
#include "pc/keys.h"

namespace velt {

namespace {
bool IsParamOrIntermediate(unsigned char b) { return b >= 0x20 && b <= 0x3F; }
bool IsFinal(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
}  // namespace

void KeyDecoder::Feed(std::string_view bytes, Millis now) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  last_ = now;
}

// Skips the rest of a runaway sequence up to and including its final byte;
// true when it has ended.
bool KeyDecoder::SkipRunaway() {
  std::size_t i = 0;
  while (i < pending_.size() && IsParamOrIntermediate(static_cast<unsigned char>(pending_[i]))) ++i;
  if (i < pending_.size()) {
    // A final byte belongs to the runaway sequence and goes with it. Another byte, such as an ESC,
    // also ends the skip but stays pending, as it may start the next key.
    if (IsFinal(static_cast<unsigned char>(pending_[i]))) ++i;
    skipping_ = false;
  }
  pending_.erase(0, i);
  return !skipping_;
}

std::optional<InputEvent> KeyDecoder::NextEvent(Millis now) {
  const bool timedOut = now - last_ >= kEscWait;
  for (;;) {
    if (paste_.open()) {
      if (auto piece = paste_.Take(pending_, now - last_ >= kPasteWait)) return std::move(*piece);
      // A paste can close without giving a piece, when its last full piece has already gone; the
      // bytes behind its end mark are then parsed as keys.
      if (paste_.open()) return std::nullopt;
    }
    if (skipping_ && !SkipRunaway()) break;
    if (pending_.empty()) break;
    keyseq::Parsed p = keyseq::ParseFront(pending_, utf8_, kMaxSequence, forms_.shift);
    if (p.kind == keyseq::Parsed::kIncomplete) {
      if (!timedOut) return std::nullopt;
      p = keyseq::SettleFront(pending_);  // no byte has come for the wait
    }
    pending_.erase(0, p.length);
    if (p.kind == keyseq::Parsed::kEvent) {
      AsTyped(p.event);
      return std::move(p.event);
    }
    if (p.kind == keyseq::Parsed::kPasteStart) paste_.Open();
    skipping_ = p.runaway;
  }
  // Without this, a sequence that never got its final byte would swallow the start of later
  // typing.
  if (skipping_ && timedOut) skipping_ = false;
  return std::nullopt;
}

// A typed character, and Alt-V, in the form asked for.
void KeyDecoder::AsTyped(InputEvent& event) const {
  auto* key = std::get_if<KeyEvent>(&event);
  if (key == nullptr) return;
  if (!forms_.altV && key->key == ExtendedKey(kScanAltV)) key->key = ExtendedKey(kScanAlt);
  if (forms_.text == KeyText::Utf8 || !keyseq::IsCharacterKey(key->key)) return;
  key->key = keyseq::PcKeyOfCharacter(key->key);
}

// Gives keys only: paste events met on the way are dropped.
std::optional<std::string> KeyDecoder::Next(Millis now) {
  while (auto event = NextEvent(now))
    if (auto* key = std::get_if<KeyEvent>(&*event)) return std::move(key->key);
  return std::nullopt;
}

std::optional<KeyDecoder::Millis> KeyDecoder::Deadline() const {
  if (paste_.open()) return last_ + kPasteWait;
  if (pending_.empty() && !skipping_) return std::nullopt;
  return last_ + kEscWait;
}

}  // namespace velt
