#pragma once
// The only key reader, the soft keys and the two tones.
#include <string_view>

#include "menu/context.h"

namespace velt {

// The values of KeyCode that the bars and prompts test.  An arrow and the
// capital letter of the same code cannot be told apart by them.
inline constexpr int kCodeEnter = 13;
inline constexpr int kCodeEsc = 27;
inline constexpr int kCodeSpace = 32;
inline constexpr int kCodeUp = 72;
inline constexpr int kCodeLeft = 75;
inline constexpr int kCodeRight = 77;
inline constexpr int kCodeDown = 80;

// Shows the screen unless a key is already waiting, waits for one key,
// applies the soft keys and leaves the key in LastKey (upper-cased) and
// KeyCode (its last character as read).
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
