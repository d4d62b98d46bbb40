#pragma once
// Terminal input bytes to PC keys (see keys.h).  Pure and incremental:
// bytes go in with the time they arrived, keys come out; the clock is the
// caller's, so tests say "24 ms: nothing yet, 25 ms: ESC".
//
// Every common form is understood: xterm's CSI and SS3 keys with or without
// modifiers (dropped, but Ctrl-Home and Ctrl-End), rxvt's, the Linux
// console's F1..F5, tmux and screen's Home and End, VTE's and kitty's.  A
// sequence cut off or not known is dropped whole: none of its bytes arrive
// as keys.  Input split at any byte boundary decodes the same.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

class KeyDecoder {
 public:
  using Millis = std::chrono::milliseconds;
  // How long an ESC waits for the rest of a sequence before it is a key.
  static constexpr Millis kEscWait{25};
  // A sequence longer than this is nobody's key; the rest of it is skipped.
  static constexpr std::size_t kMaxSequence = 32;

  // `utf8`: the terminal sends UTF-8, so a typed non-ASCII character is
  // delivered as its CP437 code (or dropped when the PC had none).
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  // Bytes read from the terminal at time `now`.
  void Feed(std::string_view bytes, Millis now);
  // The next whole key at time `now`, or nothing yet.
  std::optional<std::string> Next(Millis now);
  // When an unfinished sequence will be settled without more bytes, or
  // nothing when no bytes are waiting.  Meaningful after Next gave nothing.
  std::optional<Millis> Deadline() const;
  // Drops every byte not yet delivered as a key.
  void Discard() {
    pending_.clear();
    skipping_ = false;
  }

 private:
  bool SkipRunaway();
  std::optional<std::string> SettleTimedOut();

  bool utf8_;
  bool skipping_ = false;  // inside a runaway sequence
  std::string pending_;
  Millis last_{0};
};

}  // namespace velt
