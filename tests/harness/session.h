#pragma once
// A headless run of VELT on a script of keys: the video memory, the tones
// and the command lines come back for the test to check.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "shell/context.h"
#include "shell/entry.h"

namespace velt::test {

// Named keys as the keyboard delivers them.
namespace key {
inline const std::string Up = ExtendedKey(kScanUp);
inline const std::string Down = ExtendedKey(kScanDown);
inline const std::string Left = ExtendedKey(kScanLeft);
inline const std::string Right = ExtendedKey(kScanRight);
inline const std::string Home = ExtendedKey(kScanHome);
inline const std::string End = ExtendedKey(kScanEnd);
inline const std::string PgUp = ExtendedKey(kScanPgUp);
inline const std::string PgDn = ExtendedKey(kScanPgDn);
inline const std::string F1 = ExtendedKey(kScanF1);
inline const std::string F2 = ExtendedKey(kScanF1 + 1);
inline const std::string F3 = ExtendedKey(kScanF3);
inline const std::string F10 = ExtendedKey(kScanF10);
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Space = " ";
}  // namespace key

// Each character of `text` as one key.
std::vector<std::string> Keys(const std::string& text);

// What the screen and the session looked like at one key wait.
struct Snapshot {
  Video video;
  int windowCount = 0;
  std::size_t tones = 0;
  std::size_t commands = 0;
};

// Thrown by the scripted keyboard when the script has run out.
struct ScriptEnded {};

class ScriptKeyboard : public Keyboard {
 public:
  std::string ReadKey() override;
  std::deque<std::string> keys;
  std::function<void()> onWait;  // called at every key wait, before the key is taken
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hertz, int ticks) override { tones.emplace_back(hertz, ticks); }
  std::vector<std::pair<int, int>> tones;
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
  bool Run(const std::vector<std::string>& script, Entry start = Entry::BuildMainScreen);

  ScriptKeyboard keyboard;
  RecordingSpeaker speaker;
  RecordingRunner runner;
  Velt v{keyboard, speaker, runner};
  // One snapshot per key wait, in order; waits[i] is the screen before key i.
  std::vector<Snapshot> waits;
  // The entry point that was running when the script ended.
  Entry last = Entry::BuildMainScreen;

  const Video& video() const { return v.video; }
  int ShortTones() const;
  int HighTones() const;
};

// The nine cells' text and attribute of one row segment, for assertions.
std::string TextAt(const Video& video, int row, int col, int length);
// True when every cell of the rectangle has attribute `attr`.
bool AllAttr(const Video& video, int row, int col, int rows, int cols, int attr);

}  // namespace velt::test
