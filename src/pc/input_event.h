#pragma once
// What the terminal's input decodes to: a key as the PC keyboard delivers it
// (keys.h), a mouse button, or a paste.  A mouse event or a paste is never a
// key: whoever wants keys only sees neither.
#include <string>
#include <variant>

namespace velt {

struct KeyEvent {
  std::string key;  // one character, or NUL and the scan code
  bool operator==(const KeyEvent&) const = default;
};

enum class MouseButton { Left, Middle, Right, WheelUp, WheelDown };

// Where the terminal says the pointer was, from 1, whatever the screen's
// size: a report outside the 80 x 25 screen is still reported, and the one
// who acts on it ignores it.  Shift, Alt and Ctrl are not kept.
struct MouseEvent {
  MouseButton button = MouseButton::Left;
  bool press = true;  // false: released (the wheel only presses)
  int row = 1;
  int column = 1;
  bool operator==(const MouseEvent&) const = default;
};

// The bytes as the terminal pasted them, line breaks and all.
struct PasteEvent {
  std::string text;
  bool operator==(const PasteEvent&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseEvent, PasteEvent>;

}  // namespace velt
