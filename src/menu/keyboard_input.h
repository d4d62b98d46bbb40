#pragma once
// The only key reader, the soft keys and the two tones.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "menu/context.h"

namespace velt {

// What a left click at (row, col) answers at a key wait: the key it stands
// for, once it has done what comes before that key (a bar's highlight
// moved), or nothing when the click is ignored.
using LeftClick = std::function<std::optional<std::string>(int row, int col)>;

// Shows the screen unless an input is already waiting, waits for one key,
// applies the soft keys and leaves the key in LastKey (upper-cased) and
// KeyCode (its last character as read).  A mouse event or a paste is never
// a key: a right click answers as ESC, a left click as `onLeftClick` says;
// any other click, a release, the wheel, a click off the 80 x 25 screen and
// one made before the screen was shown are ignored without a tone; a paste
// is dropped with the short tone.
void WaitKey(Velt& v, const LeftClick& onLeftClick = nullptr);
// WaitKey at a window that waits for any key: a left click inside the top
// window (anywhere on the screen when none is open) answers as a plain key.
void WaitAnyKey(Velt& v);
// Function key n delivers `text` from now on.
void AssignSoftKey(Velt& v, int n, std::string_view text);
void Tone(Velt& v, int hertz, int ticks);
// 2000 Hz for one tick: the answer to a key that a bar does not use.
void ShortTone(Velt& v);
// 4000 Hz for one tick: before the Quit prompt.
void HighTone(Velt& v);

bool LastKeyIsEsc(const Velt& v);

}  // namespace velt
