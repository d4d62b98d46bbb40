/*
 * Plays scripted input to the editor and keeps its screen, windows, keyboard, speaker and spooler
 * where a test can look at them. Io() hands these to the editor, and every wait for a key first
 * records the screen and window count in waits. RunFile opens a path through RunEditor, while
 * Drive runs an editor that already exists; both return false when the script runs out before the
 * editor ends.
 */
#include "ed_harness.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "startup.h"

namespace velt::ed::test {

SpoolResult FakeSpooler::Print(const std::string& file, const std::string& title) {
  jobs.push_back({file, title, ReadFile(file)});
  return answer;
}

Harness::Harness(bool utf8) : utf8(utf8), tempFolder(std::filesystem::temp_directory_path().string()) {
  // The hook holds this, so a Harness must stay where it was built. A signal from outside is
  // thrown only once the scripted keys are used up.
  keyboard.onWait = [this] {
    waits.push_back({video, windows.Count()});
    if (endSignal != 0 && keyboard.keys.empty()) throw EndedFromOutside(endSignal, endReason);
  };
}

EditorIo Harness::Io() {
  return EditorIo{{video, windows, keyboard, speaker, utf8}, spooler, tempFolder, homeFolder, userHomeFolder};
}

bool Harness::RunFile(const std::string& path, const Inputs& script, bool viewOnly) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    const Status edited = RunEditor(Io(), path, viewOnly);
    status = edited.ok() ? 0 : 1;
    error = edited.Text();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  } catch (const EndedFromOutside& end) {
    ended = end;
    return true;
  }
}

// Unlike RunFile, lets EndedFromOutside through to the caller.
bool Harness::Drive(Editor& editor, const Inputs& script) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    editor.Run();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

void WhenShown(Harness& h, const std::string& text, const std::function<void()>& action) {
  // Wraps the earlier hook and calls it last, so the snapshot is taken after the action, which
  // runs once at most.
  const std::function<void()> record = h.keyboard.onWait;
  h.keyboard.onWait = [&h, record, text, action, done = false]() mutable {
    bool shown = false;
    for (int row = 1; row <= kScreenRows && h.windows.Count() > 0; ++row)
      shown = shown || h.video.RowText(row).find(text) != std::string::npos;
    if (!done && shown) {
      action();
      done = true;
    }
    record();
  };
}

// A UTF-8 document gets a UTF-8 terminal whatever utf8Terminal says.
InMemory::InMemory(std::string bytes, bool existed, tools::Encoding encoding, bool utf8Terminal, bool viewOnly)
    : Harness(utf8Terminal || encoding == tools::Encoding::Utf8),
      doc{"WIRDAT", TextBuffer::FromBytes(std::move(bytes)), existed, false, {}, encoding, viewOnly},
      editor(Io(), doc) {}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Numbered(int lines) {
  std::string bytes;
  for (int i = 1; i <= lines; ++i) bytes += "line " + std::to_string(i) + "\n";
  return bytes;
}

}  // namespace velt::ed::test
