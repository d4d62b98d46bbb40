// ed's editor on records held in memory, driven key by key without a
// terminal, for the benchmarks that time the editor's own work: the keys a
// command reads from the keyboard (a question's answers) wait in the
// scripted keyboard.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor.h"
#include "harness/scripted_keys.h"

namespace velt::bench {

// Records at the master file's fixed columns, 78 bytes and a line end.
inline std::string EdRecords(int count) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * 80);
  char line[96];
  for (int i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "%-24s %-11s %12s %4d  %3d %9s %-11s\n",
                  ("USER" + std::to_string(i) + ", NAME").c_str(), "ETHERNET-01", "", i % 9000, i % 500, "",
                  i % 2 ? "SALES" : "ACCOUNTING");
    bytes += line;
  }
  return bytes;
}

class NoSpooler : public ed::Spooler {
 public:
  ed::SpoolResult Print(const std::string&, const std::string&) override { return {}; }
};

struct EdSession {
  explicit EdSession(std::string bytes)
      : doc{"WIRDAT", ed::TextBuffer::FromBytes(std::move(bytes)), true, false},
        editor(ed::EditorIo{{video, windows, keyboard, speaker}, spooler, "/tmp"}, doc) {}
  // Each key as the editor's loop hands it over; `answers` wait for the
  // questions the keys ask.
  void Keys(const std::vector<std::string>& keys, const std::vector<std::string>& answers = {}) {
    keyboard.keys.assign(answers.begin(), answers.end());
    for (const std::string& key : keys) editor.HandleKey(key);
  }
  Video video;
  WindowStack windows{video};
  test::ScriptKeyboard keyboard;
  test::RecordingSpeaker speaker;
  NoSpooler spooler;
  ed::Document doc;
  ed::Editor editor;
};

}  // namespace velt::bench
