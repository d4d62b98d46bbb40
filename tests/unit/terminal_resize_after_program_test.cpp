// A resize around an outside program, on a real pseudo-terminal made the
// controlling terminal of a child process that goes the way of a sort: the
// shell screen, the program, the pause.  What the program wrote stays
// until the pause's key while the terminal still holds 80 x 25; one made
// smaller gets the notice (before anything of the pause, when the program
// ends on it), and the screen is drawn whole after it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty.h"
#include "harness/temp_folder.h"
#include "menu/context.h"
#include "menu/shared_prompts.h"
#include "terminal/console.h"

namespace velt {
namespace {

constexpr std::string_view kProgramLine = "sortf: No space left on device";
constexpr std::string_view kPauseLine = "Press any key to continue.";
// The pause line's end, as a repaint sends it: the blanks between its
// words stand already on the cleared terminal.
constexpr std::string_view kPauseEnd = "continue.";
constexpr std::string_view kClearAll = "\x1b[2J";
constexpr std::string_view kKeyRead = "<the pause's key was read>";

// What the test does when the terminal has been sent `seen` (after what
// the step before waited for; empty: at once): a resize, or with no size
// the pause's key.
struct ResizeStep {
  std::string_view seen;
  int cols = 0;
  int rows = 0;
};

struct ResizeCase {
  const char* name;
  const char* program;  // what the outside program does after its line
  std::vector<ResizeStep> steps;
  std::string_view notice;  // the notice expected, then a whole repaint; empty: no clear at all
  bool endsSmall = false;   // the program ends on a terminal too small: the notice comes first
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

// The sort's road in VELT, then a mark that the key was read.
[[noreturn]] void SortInChild(int slave, const std::string& comspec) {
  if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(10);
  ::setenv("COMSPEC", comspec.c_str(), 1);
  ::setenv("TERM", "xterm", 1);
  auto opened = Console::Open("velt");
  if (!opened.ok()) ::_exit(11);
  Console& console = *opened.value();
  Velt v(console.keyboard(), console.speaker(), console.runner());
  v.video.SetPresenter(&console.presenter());
  PrepareShell(v);
  v.video.WriteText("Creating: WIRDAT-U", true);
  RunCommandLine(v, "SORTF.COM WIRDAT WIRDAT-U /+1,24");
  PauseAfterProgram(v);
  if (::write(slave, kKeyRead.data(), kKeyRead.size()) < 0) ::_exit(12);
  console.Restore();
  ::_exit(0);
}

// Takes what the console sends and does each step when its text has come;
// returns all that was sent until the key was read.
std::string Drive(test::Pty& pty, pid_t console, const std::vector<ResizeStep>& steps) {
  std::string sent;
  std::size_t from = 0, next = 0;
  while (sent.find(kKeyRead) == std::string::npos) {
    pollfd fd{pty.master(), POLLIN, 0};
    if (::poll(&fd, 1, 10000) <= 0) {
      ::kill(console, SIGKILL);
      ADD_FAILURE() << "the console hangs; step " << next << " waits; sent: " << sent;
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(pty.master(), buffer, sizeof buffer);
    if (n <= 0) break;
    sent.append(buffer, static_cast<std::size_t>(n));
    for (; next < steps.size(); ++next) {
      const std::size_t at = sent.find(steps[next].seen, from);
      if (at == std::string::npos) break;
      from = at + steps[next].seen.size();
      if (steps[next].cols != 0)
        EXPECT_TRUE(pty.SetSize(steps[next].cols, steps[next].rows));
      else
        EXPECT_EQ(::write(pty.master(), "x", 1), 1);
    }
  }
  return sent;
}

class ResizeAfterProgram : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeAfterProgram, KeepsTheProgramsOutputOrShowsTheNoticeThenTheScreen) {
  const ResizeCase& c = GetParam();
  test::TempFolder folder;
  const std::string comspec =
      folder.Write("cmd", "#!/bin/sh\necho '" + std::string(kProgramLine) + "'\n" + c.program + "\n", 0755);
  test::Pty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.SetSize(80, 25));
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) SortInChild(pty.slave(), comspec);
  const std::string sent = Drive(pty, pid, c.steps);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the console did not open, or did not end";

  const std::size_t line = sent.find(kProgramLine);
  ASSERT_NE(line, std::string::npos) << "the program did not run";
  const std::string_view after = std::string_view(sent).substr(line);
  ASSERT_NE(after.find(kPauseEnd), std::string_view::npos) << "no pause";
  if (c.notice.empty()) {
    EXPECT_EQ(after.find(kClearAll), std::string_view::npos) << "the program's output was cleared before the key";
    return;
  }
  const std::size_t notice = after.find(c.notice);
  ASSERT_NE(notice, std::string_view::npos) << "no notice of the small terminal";
  if (c.endsSmall) {
    EXPECT_GT(after.find(kPauseEnd), notice) << "the pause drawn on the small terminal first";
  }
  const std::size_t clear = after.find(kClearAll, notice);
  ASSERT_NE(clear, std::string_view::npos) << "no whole repaint after the notice";
  EXPECT_NE(after.find(kPauseEnd, clear), std::string_view::npos) << "the pause line is not in the repaint";
}

const ResizeStep kPauseKey{kPauseLine};
const ResizeStep kRepaintedPauseKey{kPauseEnd};

INSTANTIATE_TEST_SUITE_P(
    Resizes, ResizeAfterProgram,
    ::testing::Values(
        ResizeCase{"LargerAndBackWhileItRuns", "stty cols 90 rows 30; stty cols 80 rows 25", {kPauseKey}, ""},
        ResizeCase{"LargerWhileItRuns", "stty cols 90 rows 30", {kPauseKey}, ""},
        ResizeCase{"LargerAndBackAtThePause", "", {{kPauseLine, 90, 30}, {"", 80, 25}, {""}}, ""},
        ResizeCase{"SmallerWhileItRuns",
                   "stty cols 70 rows 20",
                   {{"this one is 70 x 20.", 80, 25}, kRepaintedPauseKey},
                   "this one is 70 x 20.",
                   true},
        ResizeCase{"SmallerAtThePause",
                   "",
                   {{kPauseLine, 79, 25}, {"this one is 79 x 25.", 80, 25}, kRepaintedPauseKey},
                   "this one is 79 x 25."}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velt
