#pragma once
// What list and ed draw on and read from: the same video memory, window
// stack, keyboard and speaker as VELT, so that a test can script a whole run.
#include <string>

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace velt::tools {

struct ScreenSession {
  Video& video;
  WindowStack& windows;
  Keyboard& keyboard;
  Speaker& speaker;

  // Shows the screen and waits for one key; never empty.
  std::string WaitKey();
  // The short tone of a key that does nothing here.
  void ShortTone();
};

}  // namespace velt::tools
