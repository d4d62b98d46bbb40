#pragma once
// A headless editor: a scripted keyboard, a recording speaker and spooler,
// and the screen as it stood at every key wait.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor.h"
#include "harness/scripted_keys.h"
#include "harness/temp_folder.h"
#include "terminal/console.h"

namespace velt::ed::test {

// The scripted keys, speaker and temporary folder are the shared ones.
using namespace velt::test;

// The shared named keys, and the editor's own.
namespace key {
using namespace velt::test::key;
inline const std::string CtrlB = "\x02";
inline const std::string CtrlC = "\x03";
inline const std::string CtrlD = "\x04";
inline const std::string CtrlF = "\x06";
inline const std::string CtrlG = "\x07";
inline const std::string CtrlK = "\x0b";
inline const std::string CtrlL = "\x0c";
inline const std::string CtrlN = "\x0e";
inline const std::string CtrlO = "\x0f";
inline const std::string CtrlP = "\x10";
inline const std::string CtrlR = "\x12";
inline const std::string CtrlS = "\x13";
inline const std::string CtrlU = "\x15";
inline const std::string CtrlBackslash = "\x1c";
inline const std::string F4 = ExtendedKey(kScanF4);
inline const std::string F7 = ExtendedKey(kScanF7);
inline const std::string F12 = ExtendedKey(kScanF12);
inline const std::string ShiftF7 = ExtendedKey(kScanShiftF7);
inline const std::string ShiftUp = ExtendedKey(kScanShiftUp);
inline const std::string ShiftDown = ExtendedKey(kScanShiftDown);
}  // namespace key

// F3 then E: save and leave.
inline const Script kSave{key::F3, "E"};

inline std::string Row(const Video& video, int row) { return video.RowText(row); }

// "line 1" to "line N", one a line.
std::string Numbered(int lines);

// Records each print; `contents` is the file as it was while the spooler had it.
class FakeSpooler : public Spooler {
 public:
  SpoolResult Print(const std::string& file, const std::string& title) override;
  struct Job {
    std::string file, title, contents;
  };
  std::vector<Job> jobs;
  SpoolResult answer{true, "request id is PRN-1 (1 file(s))"};
};

struct Snapshot {
  Video video;
  int windows = 0;
};

class Harness {
 public:
  explicit Harness(bool utf8 = false);
  EditorIo Io();

  // Runs a whole session of ed on a file; false when the script ran out
  // before the editor ended.  With `endSignal` set, the session is ended
  // from outside once the script has run out, as a lost terminal or a
  // signal ends it: then `ended` holds what the editor passed on.
  bool RunFile(const std::string& path, const Inputs& script, bool viewOnly = false);
  // Drives an editor that the test holds; false when the script ran out.
  bool Drive(Editor& editor, const Inputs& script);

  const Snapshot& Last() const { return waits.back(); }

  Video video;
  WindowStack windows{video};
  bool utf8 = false;  // the terminal shows UTF-8
  ScriptKeyboard keyboard;
  RecordingSpeaker speaker;
  FakeSpooler spooler;
  std::string tempFolder;
  // None: unsaved text whose folder refuses it goes to tempFolder.
  std::string homeFolder;
  std::string userHomeFolder;
  std::vector<Snapshot> waits;  // waits[i]: the screen before key i was read
  int status = -1;              // 0 when the file was edited, 1 when it could not be opened
  std::string error;            // why not
  int endSignal = 0;
  std::string endReason = "the terminal has gone away";
  std::optional<EndedFromOutside> ended;
};

// Runs `action` once, at the first key wait where a window is open and the
// screen shows `text`: what another program does while a question waits.
void WhenShown(Harness& h, const std::string& text, const std::function<void()>& action);

// An editor on bytes held in memory, read as `encoding`; UTF-8 is read so
// on a terminal that shows UTF-8 only, and PC text may be on one too.
class InMemory : public Harness {
 public:
  explicit InMemory(std::string bytes, bool existed = true, tools::Encoding encoding = tools::Encoding::PcText,
                    bool utf8Terminal = false, bool viewOnly = false);
  bool Keys(const Inputs& script) { return Drive(editor, script); }
  std::string Bytes() const { return doc.text.Bytes(); }

  Document doc;
  Editor editor;
};

void WriteFile(const std::string& path, const std::string& bytes);
// The file's inode number, to tell a file renamed over it from one written in place.
ino_t InodeOf(const std::string& path);
std::string ReadFile(const std::string& path);

}  // namespace velt::ed::test
