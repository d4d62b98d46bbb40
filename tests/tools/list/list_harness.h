#pragma once
// A headless run of the viewer: a script of keys in; the video memory at
// every key wait, the tones and the exit status out.  Files are made in a
// temporary folder of the test's own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/in_child.h"
#include "harness/scripted_keys.h"
#include "harness/temp_folder.h"
#include "screen/presenter.h"
#include "screen/video.h"
#include "screen/window_stack.h"
#include "viewer.h"

namespace velt::list::test {

// The scripted keys, speaker and temporary folder are the shared ones.
using namespace velt::test;

class ListRun {
 public:
  ListRun();
  // Runs the viewer on `files` until it leaves (its status) or the script ends.
  std::optional<int> Run(const std::vector<std::string>& files, const Inputs& script, const std::string& asked = "");

  Video video;
  WindowStack windows{video};
  bool utf8 = false;         // the terminal shows UTF-8
  ViewerOptions options;     // as the command line asks
  std::vector<Video> waits;  // waits[i] is the screen before key i
  std::vector<Video> shows;  // the screen at every showing, in order
  ScriptKeyboard keyboard;
  RecordingSpeaker speaker;
  std::optional<Viewer> viewer;

  int ShortTones() const { return speaker.ShortTones(); }
  // The showings after the wait for key `key` was taken, up to the next wait.
  std::vector<Video> ShowsAfterKey(std::size_t key) const;
  std::string Row(int row) const { return video.RowText(row); }
  // Row text with trailing blanks cut.
  std::string Trimmed(int row) const;

 private:
  struct Recorder : Presenter {
    explicit Recorder(ListRun& run) : run(run) {}
    void Show(const ScreenFrame& frame) override;
    ListRun& run;
  };
  Recorder recorder_{*this};
  std::vector<std::size_t> showsAtWait_;  // how many showings came before each wait
};

// `n` lines "<prefix> line k" for k = 1..n, each ended with LF.
std::string NumberedLines(const std::string& prefix, int n);

}  // namespace velt::list::test
