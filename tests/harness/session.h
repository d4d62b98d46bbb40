#pragma once
// A headless run of VELT on a script of keys (and mouse events and pastes):
// the video memory, the tones and the command lines come back for the test
// to check.
#include <functional>
#include <string>
#include <vector>

#include "harness/scripted_keys.h"
#include "menu/context.h"
#include "menu/entry.h"

namespace velt::test {

// What the screen and the session looked like at one wait for input.
struct Snapshot {
  Video video;
  int windowCount = 0;
  std::size_t tones = 0;
};

class RecordingRunner : public CommandRunner {
 public:
  void Run(std::string_view line) override;
  std::vector<std::string> lines;
  std::function<void(std::string_view)> onRun;  // a stand-in for the outside program
};

class Session {
 public:
  Session();
  // Runs from `start` until the script ends (false) or the program ends (true).
  bool Run(const Inputs& script, Entry start = Entry::BuildMainScreen);

  ScriptKeyboard keyboard;
  RecordingSpeaker speaker;
  RecordingRunner runner;
  Velt v{keyboard, speaker, runner};
  // One snapshot per wait, in order; waits[i] is the screen before input i.
  std::vector<Snapshot> waits;
  // The entry point that was running when the script ended.
  Entry last = Entry::BuildMainScreen;

  const Video& video() const { return v.video; }
  int ShortTones() const { return speaker.ShortTones(); }
  int HighTones() const { return speaker.HighTones(); }
};

// True when every cell of the rectangle has attribute `attr`.
bool AllAttr(const Video& video, int row, int col, int rows, int cols, int attr);

}  // namespace velt::test
