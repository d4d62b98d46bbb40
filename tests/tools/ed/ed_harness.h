#pragma once
// A headless editor: a scripted keyboard, a recording speaker and spooler,
// and the screen as it stood at every key wait.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ed/editor.h"
#include "platform/keys.h"

namespace velt::ed::test {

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
inline const std::string F3 = ExtendedKey(kScanF3);
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string CtrlY = "\x19";
}  // namespace key

using Script = std::vector<std::string>;
// Each character of `text` as one key.
Script Typed(const std::string& text);
Script Join(std::initializer_list<Script> parts);
Script Repeat(const std::string& key, int times);

struct ScriptEnded {};

class ScriptKeyboard : public Keyboard {
 public:
  std::string ReadKey() override;
  std::deque<std::string> keys;
  std::function<void()> onWait;
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hertz, int ticks) override { tones.emplace_back(hertz, ticks); }
  std::vector<std::pair<int, int>> tones;
};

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
  Harness();
  EditorIo Io();

  // Runs a whole session of ed on a file; false when the script ran out
  // before the editor ended.
  bool RunFile(const std::string& path, const Script& script);
  // Drives an editor that the test holds; false when the script ran out.
  bool Drive(Editor& editor, const Script& script);

  const Snapshot& Last() const { return waits.back(); }

  Video video;
  WindowStack windows{video};
  ScriptKeyboard keyboard;
  RecordingSpeaker speaker;
  FakeSpooler spooler;
  std::string tempFolder;
  std::vector<Snapshot> waits;  // waits[i]: the screen before key i was read
  int status = -1;
  std::string error;
};

// An editor on bytes held in memory.
class InMemory : public Harness {
 public:
  explicit InMemory(std::string bytes, bool existed = true);
  bool Keys(const Script& script) { return Drive(editor, script); }
  std::string Bytes() const { return doc.text.Bytes(); }

  Document doc;
  Editor editor;
};

// A fresh folder for one test, removed with its contents afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }
  std::vector<std::string> Names() const;  // the folder's entries, sorted

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace velt::ed::test
