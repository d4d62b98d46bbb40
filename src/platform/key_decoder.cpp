#include "platform/key_decoder.h"

#include "platform/key_sequences.h"
#include "platform/keys.h"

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
    if (IsFinal(static_cast<unsigned char>(pending_[i]))) ++i;
    skipping_ = false;
  }
  pending_.erase(0, i);
  return !skipping_;
}

// No byte has come for the wait: a lone ESC is the ESC key, anything else
// unfinished is dropped.
std::optional<std::string> KeyDecoder::SettleTimedOut() {
  skipping_ = false;
  if (!pending_.empty() && pending_[0] == kEsc && (pending_.size() == 1 || pending_[1] == kEsc)) {
    pending_.erase(0, 1);
    return std::string(1, kEsc);
  }
  pending_.clear();
  return std::nullopt;
}

std::optional<std::string> KeyDecoder::Next(Millis now) {
  const bool timedOut = now - last_ >= kEscWait;
  while (!pending_.empty()) {
    if (skipping_ && !SkipRunaway()) break;
    if (pending_.empty()) break;
    keyseq::Parsed p = keyseq::ParseFront(pending_, utf8_, kMaxSequence);
    if (p.kind == keyseq::Parsed::kIncomplete) {
      if (!timedOut) return std::nullopt;
      if (auto key = SettleTimedOut()) return key;
      continue;
    }
    pending_.erase(0, p.length);
    if (p.kind == keyseq::Parsed::kKey) return std::move(p.key);
    skipping_ = p.runaway;
  }
  if (skipping_ && timedOut) skipping_ = false;
  return std::nullopt;
}

std::optional<KeyDecoder::Millis> KeyDecoder::Deadline() const {
  if (pending_.empty() && !skipping_) return std::nullopt;
  return last_ + kEscWait;
}

}  // namespace velt
