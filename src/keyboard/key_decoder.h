#pragma once
// Terminal input bytes to PC keys (see keys.h), mouse events and pastes
// (see input_event.h).  Pure and incremental: bytes go in with the time
// they arrived, events come out; the clock is the caller's, so tests say
// "24 ms: nothing yet, 25 ms: ESC".
//
// Every common form is understood: xterm's CSI and SS3 keys with or without
// modifiers (dropped, but Ctrl-Home and Ctrl-End, and Shift where KeyForms
// keeps it), rxvt's, the Linux console's F1..F5 (and its Shift-F3..F10),
// tmux and screen's Home and End, VTE's and kitty's.  A
// sequence cut off or not known is dropped whole: none of its bytes arrive
// as keys.  ESC arriving with a byte that starts no sequence (Alt held with
// a key) is one key, kScanAlt.  Input split at any byte boundary decodes
// the same.
//
// Mouse reports come in the SGR form (CSI < b ; x ; y M or m) and the X10
// form (CSI M and three bytes offset by 32, so nothing beyond 223; a byte
// that says 0 or less drops the report).  X10 does not say which button
// was released, so its releases are dropped.  Numbers saturate at a
// million rather than overflow.
//
// A bracketed paste (CSI 200 ~ ... CSI 201 ~) is text up to its end mark,
// start marks inside it included.  It comes as pieces of at most
// `pastePiece` bytes (never cut inside a UTF-8 character when the terminal
// sends UTF-8), so a paste that never ends holds no more than that; it ends
// when no byte has come for kPasteWait.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "keyboard/bracketed_paste.h"
#include "pc/input_event.h"

namespace velt {

// How a typed character beyond ASCII is delivered, where the terminal sends
// UTF-8: as the PC delivered it, its CP437 code (kScanNoPcCode when the PC
// had none), or as its UTF-8 bytes, for a program that keeps text in UTF-8.
enum class KeyText { PcCodes, Utf8 };

// What the keyboard delivers: typed characters as `text` says; and with
// `shift`, Shift held with Up, Down and F1 to F10 as keys of their own (see
// keys.h), for a program that tells them apart (ed, which selects lines
// with them); otherwise Shift is dropped, as from every other key.  With
// `altV`, Alt-V is a key of its own (kScanAltV), for a pager; otherwise it
// is one Alt key like the others.
struct KeyForms {
  constexpr KeyForms(KeyText typed = KeyText::PcCodes, bool shifted = false,  // NOLINT: a KeyText converts
                     bool altVKey = false)
      : text(typed), shift(shifted), altV(altVKey) {}
  KeyText text;
  bool shift;
  bool altV;
};

class KeyDecoder {
 public:
  using Millis = std::chrono::milliseconds;
  // How long an ESC waits for the rest of a sequence before it is a key.
  static constexpr Millis kEscWait{25};
  // How long a paste waits for more of itself before it is taken as ended.
  static constexpr Millis kPasteWait{1000};
  // A sequence longer than this is nobody's key; the rest of it is skipped.
  static constexpr std::size_t kMaxSequence = 32;
  // The largest piece of a paste: 1 MiB, so that a paste of a megabyte is one.
  static constexpr std::size_t kPastePiece = std::size_t{1} << 20;

  // `utf8`: the terminal sends UTF-8, so a typed non-ASCII character is
  // decoded and delivered in the form `forms` says.
  explicit KeyDecoder(bool utf8 = true, std::size_t pastePiece = kPastePiece, KeyForms forms = {})
      : utf8_(utf8), forms_(forms), paste_(pastePiece, utf8) {}

  // Bytes read from the terminal at time `now`.
  void Feed(std::string_view bytes, Millis now);
  // The next whole key, mouse event or paste at time `now`, or nothing yet.
  std::optional<InputEvent> NextEvent(Millis now);
  // The next whole key at time `now`, or nothing yet: NextEvent with mouse
  // events and pastes dropped, for the readers that take keys only (so a
  // paste never acts as keys there).
  std::optional<std::string> Next(Millis now);
  // When an unfinished sequence or paste will be settled without more
  // bytes, or nothing when no bytes are waiting.  Meaningful after Next
  // gave nothing.
  std::optional<Millis> Deadline() const;
  // Drops every byte not yet delivered, a paste's too.
  void Discard() {
    pending_.clear();
    skipping_ = false;
    paste_.Abandon();
  }

 private:
  bool SkipRunaway();
  void AsTyped(InputEvent& event) const;

  bool utf8_;
  KeyForms forms_;
  bool skipping_ = false;  // inside a runaway sequence
  std::string pending_;
  BracketedPaste paste_;
  Millis last_{0};
};

}  // namespace velt
