#pragma once
// A headless run of the viewer: a script of keys in; the video memory at
// every key wait, the tones and the exit status out.  Files are made in a
// temporary folder of the test's own.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "list/viewer.h"
#include "platform/keys.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace velt::list::test {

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
inline const std::string F2 = ExtendedKey(kScanF2);
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";
}  // namespace key

// Each character of `text` as one key.
std::vector<std::string> Keys(const std::string& text);
// Keys `a`, then `b`, ...
std::vector<std::string> Script(std::initializer_list<std::vector<std::string>> parts);

struct ScriptEnded {};

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(std::vector<Video>& waits, const Video& video) : waits_(waits), video_(video) {}
  std::string ReadKey() override;
  std::deque<std::string> keys;

 private:
  std::vector<Video>& waits_;
  const Video& video_;
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hertz, int ticks) override { tones.emplace_back(hertz, ticks); }
  std::vector<std::pair<int, int>> tones;
};

// A folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Writes `bytes` to the file `name` in the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ListRun {
 public:
  ListRun() = default;
  // Runs the viewer on `files` until it leaves (its status) or the script ends.
  std::optional<int> Run(const std::vector<std::string>& files, const std::vector<std::string>& script,
                         const std::string& asked = "");

  Video video;
  WindowStack windows{video};
  std::vector<Video> waits;  // waits[i] is the screen before key i
  ScriptKeyboard keyboard{waits, video};
  RecordingSpeaker speaker;
  std::optional<Viewer> viewer;

  int ShortTones() const;
  std::string Row(int row) const { return video.RowText(row); }
  // Row text with trailing blanks cut.
  std::string Trimmed(int row) const;
};

// `n` lines "<prefix> line k" for k = 1..n, each ended with LF.
std::string NumberedLines(const std::string& prefix, int n);

}  // namespace velt::list::test
