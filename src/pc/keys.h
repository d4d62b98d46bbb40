#pragma once
// PC keys as the keyboard delivers them: one character, or NUL followed by
// the scan code of an extended key.  The menus test a key by its last
// character (KeyCode) against these codes, so an arrow and the capital
// letter of its scan code (Up and H, Left and K, Right and M, Down and P)
// cannot be told apart there.
#include <string>

namespace velt {

enum Scan : unsigned char {
  // clang-format off
  kScanF1 = 59, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10,
  kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77,
  kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83,
  kScanF11 = 133, kScanF12 = 134,
  kScanShiftTab = 15,  // the PC's back tab
  kScanCtrlEnd = 117, kScanCtrlHome = 119,
  // Shift held with a key, for a program that asks the decoder to keep it
  // (ed, which selects lines with it); every other program gets the key
  // without Shift.  F1 to F10 have the PC's own codes; the PC did not tell
  // Shift-Up and Shift-Down from Up and Down, so theirs are codes of ours.
  kScanShiftF1 = 84, kScanShiftF7 = 90, kScanShiftF10 = 93,
  kScanShiftUp = 253, kScanShiftDown = 254,
  // Alt held with a key (ESC arriving with a byte that starts no sequence):
  // one key that no screen uses, so every bar gives it the short tone.
  // Which key it was is not kept; the PC's own Alt codes would not do, as
  // Alt-D's is 32, the space's code, which the main bar takes as Right.
  kScanAlt = 255,
  // A typed character that the PC had no code for (the euro sign, a Greek
  // or Cyrillic letter; Alt+x sent as 8-bit meta, which arrives as UTF-8
  // o with stroke): likewise one key that no screen uses.
  kScanNoPcCode = 251,
  // Alt-V kept apart, for a program that asks the decoder for it (list,
  // which pages up with it as pagers do); to every other it is kScanAlt.
  kScanAltV = 252,
  // clang-format on
};

// The codes of ours are keys apart: no two may meet in one program's input.
constexpr bool OwnCodesDistinct() {
  constexpr Scan kOwn[] = {kScanShiftUp, kScanShiftDown, kScanAlt, kScanNoPcCode, kScanAltV};
  for (Scan a : kOwn) {
    int same = 0;
    for (Scan b : kOwn) same += a == b;
    if (same != 1) return false;
  }
  return true;
}
static_assert(OwnCodesDistinct(), "two of the codes of ours are the same key");

inline std::string ExtendedKey(unsigned char scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline bool IsExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }
// F1 is 59 .. F10 is 68, F11 133, F12 134; 0 for any other key.
inline int FunctionKeyNumber(const std::string& key) {
  if (!IsExtended(key)) return 0;
  const auto scan = static_cast<unsigned char>(key[1]);
  if (scan >= kScanF1 && scan <= kScanF10) return scan - kScanF1 + 1;
  if (scan == kScanF11) return 11;
  if (scan == kScanF12) return 12;
  return 0;
}

inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kSpace = 32;

}  // namespace velt
