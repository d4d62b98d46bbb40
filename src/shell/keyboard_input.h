#pragma once
// The only key reader, the soft keys and the two tones.
#include <string_view>

#include "shell/context.h"

namespace velt {

// Shows the screen, waits for one key, applies the soft keys and leaves the
// key in LastKey (upper-cased) and KeyCode (its last character as read).
void WaitKey(Velt& v);
// Function key n delivers `text` from now on.
void AssignSoftKey(Velt& v, int n, std::string_view text);
void Tone(Velt& v, int hertz, int ticks);
// 2000 Hz for one tick: the answer to a key that a bar does not use.
void ShortTone(Velt& v);
// 4000 Hz for one tick: before the Quit prompt.
void HighTone(Velt& v);

bool LastKeyIsEsc(const Velt& v);

}  // namespace velt
