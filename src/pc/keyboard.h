#pragma once
#include "pc/input_event.h"

namespace velt {

// The input source: blocks until a key (as the PC delivers it, see keys.h),
// a mouse event or a paste has arrived.  Soft keys are applied by the
// reader, and a reader that takes keys only drops the rest, so that a paste
// never acts as keys there.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual InputEvent ReadEvent() = 0;
  // Whether ReadEvent would return at once, without waiting: a key, a mouse
  // event or a paste already typed ahead, so the screen need not be shown
  // before it.
  virtual bool InputReady() = 0;
  // Waits until ReadEvent would return at once (true), or until `wake` (a
  // descriptor, or -1 for none) is readable or `millis` milliseconds have
  // passed (-1: no limit), false: for a screen that watches something
  // besides the keyboard.  Signals are seen to meanwhile, as in ReadEvent.
  virtual bool AwaitInput(int wake, int millis) = 0;
};

}  // namespace velt
