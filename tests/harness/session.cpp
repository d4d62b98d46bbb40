#include "harness/session.h"

#include "shell/trampoline.h"

namespace velt::test {

std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

std::string ScriptKeyboard::ReadKey() {
  if (onWait) onWait();
  if (keys.empty()) throw ScriptEnded{};
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

void RecordingRunner::Run(std::string_view line) {
  lines.emplace_back(line);
  if (onRun) onRun(line);
}

Session::Session() {
  keyboard.onWait = [this] {
    waits.push_back({v.video, v.windows.Count(), speaker.tones.size(), runner.lines.size()});
  };
}

bool Session::Run(const std::vector<std::string>& script, Entry start) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    for (last = start; last != Entry::End;) last = Step(v, last);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

int Session::ShortTones() const {
  int n = 0;
  for (const auto& t : speaker.tones) n += t == std::pair{2000, 1};
  return n;
}

int Session::HighTones() const {
  int n = 0;
  for (const auto& t : speaker.tones) n += t == std::pair{4000, 1};
  return n;
}

std::string TextAt(const Video& video, int row, int col, int length) {
  return video.Text(row, col, length);
}

bool AllAttr(const Video& video, int row, int col, int rows, int cols, int attr) {
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c)
      if (video.AttrAt(r, c) != attr) return false;
  return true;
}

}  // namespace velt::test
