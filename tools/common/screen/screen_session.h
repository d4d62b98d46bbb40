#pragma once
// What list and ed draw on and read from: the same video memory, window
// stack, keyboard and speaker as VELT, so that a test can script a whole run.
#include <optional>
#include <string>

#include "pc/input_event.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace velt::tools {

struct ScreenSession {
  Video& video;
  WindowStack& windows;
  Keyboard& keyboard;
  Speaker& speaker;
  // The terminal shows UTF-8, so a file's characters can be shown as
  // themselves; else each byte is shown as its PC glyph, as ever.
  bool utf8 = false;

  // Shows the screen and waits for a key (never empty), a mouse event or a
  // paste: for the screen that takes pasted text as text.
  InputEvent WaitEvent();
  // WaitEvent where pasted text has no place: a paste is dropped with the
  // short tone, so that it never acts as keys.
  InputEvent WaitKeyOrMouse();
  // WaitKeyOrMouse where the mouse does nothing either.
  std::string WaitKey();
  // What WaitKeyOrMouse would give at once, without showing the screen or
  // waiting; nothing when no input is typed ahead. For long work that
  // looks for keys as it goes.
  std::optional<InputEvent> ReadyKeyOrMouse();
  // Shows the screen and waits for input (true), or for `wake` to be
  // readable or `millis` to pass (false), as Keyboard::AwaitInput.
  bool WaitInputOr(int wake, int millis);
  // The short tone of a key that does nothing here.
  void ShortTone();

 private:
  InputEvent NextEvent();
  InputEvent NextKeyOrMouse();
};

}  // namespace velt::tools
