/*
 * Drives the program from one entry point to the next on scripted input, with a snapshot taken at
 * each wait.
 */
#include "harness/session.h"

#include "shell/trampoline.h"

namespace velt::test {

void RecordingRunner::Run(std::string_view line) {
  lines.emplace_back(line);
  if (onRun) onRun(line);
}

Session::Session() {
  keyboard.onWait = [this] { waits.push_back({v.video, v.windows.Count(), speaker.tones.size()}); };
}

bool Session::Run(const Inputs& script, Entry start) {
  keyboard.keys.assign(script.begin(), script.end());
  try {
    // `last` changes only when Step returns, so after ScriptEnded it still names the entry point
    // that was running.
    for (last = start; last != Entry::End;) last = Step(v, last);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

bool AllAttr(const Video& video, int row, int col, int rows, int cols, int attr) {
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c)
      if (video.AttrAt(r, c) != attr) return false;
  return true;
}

}  // namespace velt::test
