#pragma once
// Scripted keyboard input (keys, mouse events and pastes) and a recording
// speaker for headless runs: the shell's session and the tools' own
// harnesses all drive their programs so.  Only the PC's ports (pc/) here,
// which is all that a tool's harness needs of VELT.
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/keyboard.h"
#include "pc/keys.h"
#include "pc/speaker.h"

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
inline const std::string CtrlHome = ExtendedKey(kScanCtrlHome);
inline const std::string CtrlEnd = ExtendedKey(kScanCtrlEnd);
inline const std::string Ins = ExtendedKey(kScanIns);
inline const std::string Del = ExtendedKey(kScanDel);
inline const std::string F1 = ExtendedKey(kScanF1);
inline const std::string F2 = ExtendedKey(kScanF2);
inline const std::string F3 = ExtendedKey(kScanF3);
inline const std::string F10 = ExtendedKey(kScanF10);
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Space = " ";
inline const std::string Backspace = "\b";
inline const std::string CtrlY = "\x19";
}  // namespace key

// Keys in the order they are pressed.
using Script = std::vector<std::string>;

// One step of a script: a key as the keyboard delivers it, or a mouse event
// or a paste.  A key converts, so steps are written as keys are.
struct Input {
  Input(std::string key) : event(KeyEvent{std::move(key)}) {}  // NOLINT: a key converts
  Input(const char* key) : Input(std::string(key)) {}          // NOLINT
  Input(MouseEvent mouse) : event(mouse) {}                    // NOLINT
  Input(PasteEvent paste) : event(std::move(paste)) {}         // NOLINT
  InputEvent event;
};
// Steps in the order they come; a script of keys converts, so the harnesses
// take either.
struct Inputs : std::vector<Input> {
  using std::vector<Input>::vector;
  Inputs(const Script& keys) : std::vector<Input>(keys.begin(), keys.end()) {}  // NOLINT
};
Inputs operator+(Inputs first, const Inputs& then);

// A press of `button` at `row`, `col` (1-based, as the terminal counts),
// or its release.
Input Mouse(MouseButton button, int row, int col, bool press = true);
inline Input Click(int row, int col) { return Mouse(MouseButton::Left, row, col); }
inline Input RightClick(int row, int col) { return Mouse(MouseButton::Right, row, col); }
Input Paste(std::string text);
// Each character of `text` as one key.
Script Keys(const std::string& text);
// The parts one after another.
Script Join(std::initializer_list<Script> parts);
// `key` pressed `times` times.
Script Repeat(const std::string& key, int times);
// The keys that `bytes` make as a terminal sends them, through the key
// decoder: "\x1bo" is Alt-O, "\n" Ctrl-J; mouse reports and pastes make none.
Script Typed(std::string_view bytes);

// Thrown by the scripted keyboard when the script has run out.
struct ScriptEnded {};

// The keys of the script are all typed ahead, waiting to be read, unless
// `oneByOne`: then each arrives only once the program waits for it, as
// typed by hand, and none is ever waiting at a showing.
class ScriptKeyboard : public Keyboard {
 public:
  InputEvent ReadEvent() override;
  bool InputReady() override { return !oneByOne && !keys.empty(); }
  // The wake comes when `onAwait` says so; otherwise the next input does.
  bool AwaitInput(int wake, int millis) override;
  std::deque<Input> keys;        // what is still to come: keys, mouse events and pastes
  std::function<void()> onWait;  // called at every wait, before the input is taken
  // Called at every wait for input or a wake (AwaitInput): true ends that
  // wait woken, as when the test has changed what the program watches.
  std::function<bool()> onAwait;
  bool oneByOne = false;
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hertz, int ticks) override { tones.emplace_back(hertz, ticks); }
  // How many of the tones were the short error tone (2000 Hz, one tick).
  int ShortTones() const { return Count(2000, 1); }
  // How many were the high tone (4000 Hz, one tick).
  int HighTones() const { return Count(4000, 1); }

  std::vector<std::pair<int, int>> tones;

 private:
  int Count(int hertz, int ticks) const;
};

}  // namespace velt::test
