#pragma once
// What the viewer draws on and reads from: the same video memory, window
// stack, keyboard and speaker as VELT, so a test can script a whole run.
#include <string>

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace velt::list {

struct ViewerIo {
  Video& video;
  WindowStack& windows;
  Keyboard& keyboard;
  Speaker& speaker;

  // Shows the screen and waits for one key; never empty.
  std::string WaitKey() {
    video.Show();
    std::string key = keyboard.ReadKey();
    return key.empty() ? std::string(1, '\0') : key;
  }
  void ShortTone() { speaker.Tone(2000, 1); }
};

}  // namespace velt::list
