#pragma once
// The shared state of one VELT session, passed by reference to every entry
// point, so that a test can run a whole session on its own instance.
#include <array>
#include <string>

#include "pc/command_runner.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace velt {

struct Velt {
  Velt(Keyboard& keyboard, Speaker& speaker, CommandRunner& runner)
      : keyboard(keyboard), speaker(speaker), runner(runner) {}
  Velt(const Velt&) = delete;
  Velt& operator=(const Velt&) = delete;

  Video video;
  WindowStack windows{video};

  std::string LastKey;  // upper-cased key text
  int KeyCode = 0;      // code of the key's last character, as read
  int MainSel = 1;      // main command bar item, 1 Options .. 5 Quit
  int ReopenOptions = 0;
  int SubSel = 1;                        // Options command bar and sorted-file choice bar item
  std::array<std::string, 13> softKeys;  // by function key number

  Keyboard& keyboard;
  Speaker& speaker;
  CommandRunner& runner;
};

}  // namespace velt
