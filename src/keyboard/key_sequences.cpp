#include "keyboard/key_sequences.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "base/utf8.h"
#include "pc/keys.h"

namespace velt::keyseq {

namespace {

constexpr int kNoNumber = -1;

using Key = std::optional<std::string>;

Parsed EventOf(std::size_t length, InputEvent event) { return {Parsed::kEvent, length, std::move(event), false}; }
Parsed KeyOf(std::size_t length, std::string key) { return EventOf(length, KeyEvent{std::move(key)}); }
Parsed Drop(std::size_t length) { return {Parsed::kDrop, length, {}, false}; }
Parsed Incomplete() { return {}; }
Parsed Known(std::size_t length, const Key& key) { return key ? KeyOf(length, *key) : Drop(length); }
Parsed Known(std::size_t length, const std::optional<MouseEvent>& mouse) {
  return mouse ? EventOf(length, *mouse) : Drop(length);
}

Key Ext(unsigned char scan) { return ExtendedKey(scan); }

// One byte on its own, as the PC keyboard would deliver the key.  Return
// sends CR; LF is Ctrl-J, code 10.
std::string PlainKey(unsigned char b) {
  if (b == 0x7F) return "\b";         // Backspace
  if (b == 0) return ExtendedKey(3);  // Ctrl-@ is NUL and scan 3 on the PC
  return std::string(1, static_cast<char>(b));
}

// The numbers of a parameter string "1;5" (a sub-parameter after ':' is
// ignored); empty fields are kNoNumber.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers(1, kNoNumber);
  bool sub = false;
  for (char ch : params) {
    if (ch == ';') {
      numbers.push_back(kNoNumber);
      sub = false;
    } else if (ch == ':') {
      sub = true;
    } else if (!sub && ch >= '0' && ch <= '9') {
      int& n = numbers.back();
      n = n == kNoNumber ? ch - '0' : std::min(n * 10 + (ch - '0'), 1000000);
    }
  }
  return numbers;
}

int At(const std::vector<int>& numbers, std::size_t i, int fallback) {
  return i < numbers.size() && numbers[i] != kNoNumber ? numbers[i] : fallback;
}

bool CtrlHeld(int modifier) { return modifier >= 1 && ((modifier - 1) & 4) != 0; }
bool ShiftHeld(int modifier) { return modifier >= 1 && ((modifier - 1) & 1) != 0; }

// The key with Shift held, where it is a key of its own: Up, Down, F1 to
// F10; any other key stays as it is.
Key Shifted(const Key& key) {
  if (!key || !IsExtended(*key)) return key;
  const auto scan = static_cast<unsigned char>((*key)[1]);
  if (scan == kScanUp) return Ext(kScanShiftUp);
  if (scan == kScanDown) return Ext(kScanShiftDown);
  if (scan >= kScanF1 && scan <= kScanF10) return Ext(static_cast<unsigned char>(kScanShiftF1 + scan - kScanF1));
  return key;
}
Key ShiftedIf(bool shift, const Key& key) { return shift ? Shifted(key) : key; }

// The Linux console's and rxvt's Shift-F3 to Shift-F10, CSI 25 ~ to 34 ~.
Key ShiftedFunctionKey(int n) {
  constexpr int kCodes[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i)
    if (kCodes[i] == n) return Ext(static_cast<unsigned char>(kScanShiftF1 + 2 + i));
  return std::nullopt;
}

Key HomeOrEnd(bool home, bool ctrl) {
  if (home) return Ext(ctrl ? kScanCtrlHome : kScanHome);
  return Ext(ctrl ? kScanCtrlEnd : kScanEnd);
}

// The keys of the CSI n ~ family (also rxvt's n ^, n @ and n $).
Key NumberedKey(int n, bool ctrl) {
  switch (n) {
    // clang-format off
    case 1: case 7: return HomeOrEnd(true, ctrl);
    case 4: case 8: return HomeOrEnd(false, ctrl);
    // clang-format on
    case 2: return Ext(kScanIns);
    case 3: return Ext(kScanDel);
    case 5: return Ext(kScanPgUp);
    case 6: return Ext(kScanPgDn);
    // clang-format off
    case 11: case 12: case 13: case 14: case 15:
      return Ext(static_cast<unsigned char>(kScanF1 + n - 11));
    case 17: case 18: case 19: case 20: case 21:
      return Ext(static_cast<unsigned char>(kScanF6 + n - 17));
    // clang-format on
    case 23: return Ext(kScanF11);
    case 24: return Ext(kScanF12);
    default: return std::nullopt;
  }
}

// A typed character beyond ASCII, as the grammar gives it: its UTF-8.  The
// decoder delivers it so or as its CP437 code (see KeyDecoder).  Nothing
// for what is no character: a surrogate, or beyond U+10FFFF.
Key CharacterKey(char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
  std::string key;
  AppendUtf8(key, cp);
  return key;
}

// A character code as kitty's CSI code u and xterm's CSI 27;m;code ~ give it.
Key CharacterCode(int code) {
  if (code == 13 || code == 57414) return std::string(1, kEnter);  // Enter, keypad Enter
  if (code == 127 || code == 8) return "\b";
  if (code >= 1 && code < 127) return std::string(1, static_cast<char>(code));
  if (code >= 57399 && code <= 57413) return std::string(1, "0123456789./*-+"[code - 57399]);
  if (code >= 128) return CharacterKey(static_cast<char32_t>(code));
  return std::nullopt;
}

// Arrows, Home, End and F1..F4 by their final letter, as CSI and SS3 share them.
Key LetterKey(char final, bool ctrl) {
  switch (final) {
    case 'A': return Ext(kScanUp);
    case 'B': return Ext(kScanDown);
    case 'C': return Ext(kScanRight);
    case 'D': return Ext(kScanLeft);
    case 'H': return HomeOrEnd(true, ctrl);
    case 'F': return HomeOrEnd(false, ctrl);
    // clang-format off
    case 'P': case 'Q': case 'R': case 'S': return Ext(static_cast<unsigned char>(kScanF1 + final - 'P'));
    // clang-format on
    default: return std::nullopt;
  }
}

// rxvt's Shift-arrows (CSI a..d) and Ctrl-arrows (SS3 a..d).
Key RxvtArrow(char final) { return LetterKey(AsciiUpper(final), false); }

// The keys of CSI n ~; with `shift` kept, Shift held with one.
Key TildeKey(const std::vector<int>& n, bool shift) {
  const int first = At(n, 0, kNoNumber);
  if (first == 27) return CharacterCode(At(n, 2, kNoNumber));
  const int modifier = At(n, 1, 1);
  if (!shift) return NumberedKey(first, CtrlHeld(modifier));
  if (const Key key = ShiftedFunctionKey(first)) return key;
  return ShiftedIf(ShiftHeld(modifier), NumberedKey(first, CtrlHeld(modifier)));
}

Key CsiKey(std::string_view params, std::string_view intermediates, char final, bool shift) {
  if (!intermediates.empty()) return std::nullopt;
  if (!params.empty() && params[0] >= '<') return std::nullopt;  // private: reports, not keys
  const std::vector<int> n = Numbers(params);
  const int first = At(n, 0, kNoNumber);
  const int modifier = At(n, 1, 1);
  switch (final) {
    case '~': return TildeKey(n, shift);
    case '^':
    case '@': return NumberedKey(first, true);                     // rxvt: Ctrl, Ctrl-Shift
    case '$': return ShiftedIf(shift, NumberedKey(first, false));  // rxvt: Shift
    case 'u': return CharacterCode(first);
    case 'Z': return params.empty() ? Ext(kScanShiftTab) : std::nullopt;
    // clang-format off
    case 'a': case 'b': case 'c': case 'd': return params.empty() ? ShiftedIf(shift, RxvtArrow(final)) : std::nullopt;
    // clang-format on
    default:
      if (first != kNoNumber && first != 1) return std::nullopt;  // e.g. a cursor report
      return ShiftedIf(shift && ShiftHeld(modifier), LetterKey(final, CtrlHeld(modifier)));
  }
}

Key Ss3Key(std::string_view params, char final, bool shift) {
  const std::vector<int> n = Numbers(params);
  const int modifier = n.size() >= 2 ? At(n, 1, 1) : At(n, 0, 1);
  if (final >= 'a' && final <= 'd') return RxvtArrow(final);
  if (final == 'M') return std::string(1, kEnter);                                           // keypad Enter
  if (final >= 'j' && final <= 'y') return std::string(1, static_cast<char>(final - 0x40));  // keypad * + , - . / 0..9
  if (final == 'X') return std::string(1, '=');
  return ShiftedIf(shift && ShiftHeld(modifier), LetterKey(final, CtrlHeld(modifier)));
}

// A button code as both mouse report forms give it: the button in the low
// two bits (3 is X10's release of any), Shift, Alt and Ctrl in 4, 8 and 16,
// motion in 32, the wheel in 64 (66 and 67 tilt it), buttons 8 to 11 in 128.
std::optional<MouseButton> ButtonOf(int code) {
  if (code < 0 || code > 255 || (code & (32 | 128)) != 0) return std::nullopt;
  const int low = code & 3;
  if ((code & 64) != 0) {
    if (low > 1) return std::nullopt;
    return low == 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
  }
  if (low == 3) return std::nullopt;  // X10 does not say which one was released
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  return kButtons[low];
}

std::optional<MouseEvent> MouseAt(int code, bool press, int row, int column) {
  const std::optional<MouseButton> button = ButtonOf(code);
  if (!button || row < 1 || column < 1) return std::nullopt;
  return MouseEvent{*button, press, row, column};
}

// CSI < code ; column ; row M (pressed) or m (released), `params` after the <.
std::optional<MouseEvent> SgrMouse(std::string_view params, bool press) {
  if (params.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  const std::vector<int> n = Numbers(params);
  if (n.size() != 3 || std::find(n.begin(), n.end(), kNoNumber) != n.end()) return std::nullopt;
  return MouseAt(n[0], press, n[2], n[1]);
}

// CSI M and three bytes, each 32 more than the code, the column and the row.
Parsed X10Mouse(std::string_view bytes) {
  constexpr std::size_t kLength = 6;
  if (bytes.size() < kLength) return Incomplete();
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
  return Known(kLength, MouseAt(at(3), true, at(5), at(4)));
}

bool IsParam(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediate(unsigned char b) { return b >= 0x20 && b <= 0x2F && b != '$'; }
bool IsFinal(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || b == '$'; }

// ESC [ ... from `bytes[0]` = ESC; `ss3` for ESC O, which takes no intermediates.
Parsed ParseSequence(std::string_view bytes, bool ss3, std::size_t maxSequence, bool shift) {
  std::size_t i = 2;
  if (!ss3 && i < bytes.size() && bytes[i] == '[') {  // Linux console: ESC [ [ A..E
    if (i + 1 >= bytes.size()) return Incomplete();
    const char f = bytes[i + 1];
    if (f >= 'A' && f <= 'E') return KeyOf(i + 2, ExtendedKey(static_cast<unsigned char>(kScanF1 + f - 'A')));
    return Drop(IsFinal(static_cast<unsigned char>(f)) ? i + 2 : i + 1);
  }
  if (!ss3 && i < bytes.size() && bytes[i] == 'M') return X10Mouse(bytes);
  const std::size_t paramStart = i;
  while (i < bytes.size() && IsParam(static_cast<unsigned char>(bytes[i]))) ++i;
  const std::size_t paramEnd = i;
  while (!ss3 && i < bytes.size() && IsIntermediate(static_cast<unsigned char>(bytes[i]))) ++i;
  if (i > maxSequence) return {Parsed::kDrop, i, {}, true};
  if (i >= bytes.size()) return Incomplete();
  const auto f = static_cast<unsigned char>(bytes[i]);
  if (!IsFinal(f) || (ss3 && f == '$')) return Drop(i);  // broken off: the byte is a key of its own
  const std::string_view params = bytes.substr(paramStart, paramEnd - paramStart);
  const char final = static_cast<char>(f);
  if (ss3) return Known(i + 1, Ss3Key(params, final, shift));
  const std::string_view intermediates = bytes.substr(paramEnd, i - paramEnd);
  if (intermediates.empty() && params.starts_with('<') && (final == 'M' || final == 'm'))
    return Known(i + 1, SgrMouse(params.substr(1), final == 'M'));
  if (intermediates.empty() && params == "200" && final == '~') return {Parsed::kPasteStart, i + 1, {}, false};
  return Known(i + 1, CsiKey(params, intermediates, final, shift));
}

Parsed ParseEscape(std::string_view bytes, bool utf8, std::size_t maxSequence, bool shift) {
  if (bytes.size() < 2) return Incomplete();
  if (bytes[1] == '[' || bytes[1] == 'O') return ParseSequence(bytes, bytes[1] == 'O', maxSequence, shift);
  if (bytes[1] == kEsc) {  // Alt (Meta sends ESC) held with a key that is a sequence itself
    if (bytes.size() < 3) return Incomplete();
    if (bytes[2] == '[' || bytes[2] == 'O') {
      Parsed inner = ParseSequence(bytes.substr(1), bytes[2] == 'O', maxSequence, shift);
      if (inner.kind != Parsed::kIncomplete) ++inner.length;
      return inner;
    }
    return KeyOf(1, std::string(1, kEsc));
  }
  // Alt held with a key: ESC and the whole character after it are one key,
  // Alt-V apart (the decoder makes it one like the others unless asked).
  const Parsed held = ParseFront(bytes.substr(1), utf8, maxSequence, shift);
  if (held.kind == Parsed::kIncomplete) return held;
  const bool altV = held.length == 1 && (bytes[1] == 'v' || bytes[1] == 'V');
  return KeyOf(1 + held.length, ExtendedKey(altV ? kScanAltV : kScanAlt));
}

// One character in UTF-8.
Parsed ParseUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  // clang-format off
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; }
  else return Drop(1);
  // clang-format on
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return Incomplete();
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return Drop(i);
    cp = (cp << 6) | (b & 0x3F);
  }
  constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[length]) return Drop(length);  // an overlong form
  return Known(length, CharacterKey(cp));
}

}  // namespace

Parsed ParseFront(std::string_view bytes, bool utf8, std::size_t maxSequence, bool shift) {
  if (bytes.empty()) return Incomplete();
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b == static_cast<unsigned char>(kEsc)) return ParseEscape(bytes, utf8, maxSequence, shift);
  if (utf8 && b >= 0x80) return ParseUtf8(bytes);
  return KeyOf(1, PlainKey(b));
}

std::optional<std::string> PcCodeOfCharacter(std::string_view key) {
  const int pc = Cp437FromCodePoint(DecodeUtf8(key, 0).value);
  if (pc < 0) return std::nullopt;
  return std::string(1, static_cast<char>(pc));
}

std::string PcKeyOfCharacter(std::string_view key) {
  return PcCodeOfCharacter(key).value_or(ExtendedKey(kScanNoPcCode));
}

Parsed SettleFront(std::string_view bytes) {
  if (!bytes.empty() && bytes[0] == kEsc) {
    if (bytes.size() == 1 || bytes[1] == kEsc) return KeyOf(1, std::string(1, kEsc));
    if (bytes.size() == 2 && (bytes[1] == '[' || bytes[1] == 'O')) return KeyOf(2, ExtendedKey(kScanAlt));
  }
  return Drop(bytes.size());
}

}  // namespace velt::keyseq
