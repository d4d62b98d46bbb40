/*
 * Drives a Viewer from a script of keys and copies the video memory at every key wait and every
 * showing. The count of showings noted at each wait ties the two lists together. Run clears
 * neither list, so a second Run on the same object adds to them.
 */
#include "list_harness.h"

namespace velt::list::test {

ListRun::ListRun() {
  keyboard.oneByOne = true;  // the keys come as a user types them, unless a test types ahead
  video.SetPresenter(&recorder_);
  keyboard.onWait = [this] {
    waits.push_back(video);
    showsAtWait_.push_back(shows.size());
  };
}

// The video memory holds what the frame shows.
void ListRun::Recorder::Show(const ScreenFrame&) { run.shows.push_back(run.video); }

std::vector<Video> ListRun::ShowsAfterKey(std::size_t key) const {
  // With counts {1, 3} and five showings, key 0 gives showings 1 and 2, and key 1 the rest, 3 and
  // 4. A key that was never waited for throws from at().
  const std::size_t from = showsAtWait_.at(key);
  const std::size_t to = key + 1 < showsAtWait_.size() ? showsAtWait_[key + 1] : shows.size();
  return {shows.begin() + static_cast<std::ptrdiff_t>(from), shows.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::optional<int> ListRun::Run(const std::vector<std::string>& files, const Inputs& script, const std::string& asked) {
  keyboard.keys.assign(script.begin(), script.end());
  viewer.emplace(tools::ScreenSession{video, windows, keyboard, speaker, utf8}, files, asked, options);
  try {
    return viewer->Run();
  } catch (const ScriptEnded&) {
    // The viewer stays in its optional, so a test can still look at it.
    return std::nullopt;
  }
}

std::string ListRun::Trimmed(int row) const {
  std::string text = Row(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string NumberedLines(const std::string& prefix, int n) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += prefix + " line " + std::to_string(k) + "\n";
  return text;
}

}  // namespace velt::list::test
