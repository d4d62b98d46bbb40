// The real list on a terminal of its own: a file followed shows each line
// appended to it as it is written, until a key; a signal while it follows
// ends it as ever.
#include <signal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "harness/pty.h"
#include "harness/temp_folder.h"

namespace velt::list {
namespace {

constexpr int kWait = 10000;  // ms: long enough on a loaded machine; the figures are the benchmark's
// The lines written have no blanks: a terminal is sent none where it shows
// them already.

// list on an 80 x 25 pty of its own, running until it ends.
class OnATerminal {
 public:
  OnATerminal(const std::vector<std::string>& args, const std::string& folder) {
    if (!pty.ok() || !pty.SetSize(80, 25)) return;
    test::ChildOptions options;
    options.folder = folder;
    options.terminal = pty.slave();
    options.env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
    std::promise<pid_t> started;
    options.started = [&](pid_t child) { started.set_value(child); };
    std::vector<std::string> argv{LIST_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    result = std::async(std::launch::async, [argv, options] { return test::RunChild(argv, options); });
    pid = started.get_future().get();
  }
  ~OnATerminal() {
    if (result.valid()) {
      ::kill(pid, SIGKILL);
      result.wait();
    }
  }
  bool Shows(const std::string& text, int ms = kWait) {
    seen += pty.ReadUntil(text, ms);
    return seen.find(text) != std::string::npos;
  }
  // What came since the last look.
  void Forget() { seen.clear(); }
  test::ChildResult End() { return result.get(); }

  test::Pty pty;
  pid_t pid = -1;
  std::future<test::ChildResult> result;
  std::string seen;
};

void Append(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::app) << bytes; }

TEST(ListOnATerminal, TheOptionFollowsTheFileUntilAKey) {
  velt::test::TempFolder folder;
  const std::string log = folder.Write("log", "the-first-line\n");
  OnATerminal list({"--follow", "log"}, folder.path());
  ASSERT_NE(list.pid, -1) << "no pseudo-terminal";
  ASSERT_TRUE(list.Shows("as it grows; any key stops.")) << list.seen;
  ASSERT_TRUE(list.Shows("the-first-line")) << list.seen;
  for (const std::string line : {"appended-one", "appended-two"}) {
    Append(log, line + "\n");
    EXPECT_TRUE(list.Shows(line)) << line << " is not in:\n" << list.seen;
  }
  ASSERT_TRUE(list.pty.send("x"));  // stops following, and does nothing else
  EXPECT_TRUE(list.Shows("Exit")) << "the keys are back:\n" << list.seen;
  list.Forget();
  Append(log, "appended-while-not-followed\n");
  EXPECT_FALSE(list.Shows("appended-while", 500)) << list.seen;
  ASSERT_TRUE(list.pty.send("q"));
  const test::ChildResult ended = list.End();
  EXPECT_EQ(ended.status, 0) << ended.err;
}

TEST(ListOnATerminal, TFollowsAndASignalMeanwhileEndsItAsEver) {
  velt::test::TempFolder folder;
  const std::string log = folder.Write("log", "the-first-line\n");
  OnATerminal list({"log"}, folder.path());
  ASSERT_NE(list.pid, -1) << "no pseudo-terminal";
  ASSERT_TRUE(list.Shows("file 1 of 1")) << list.seen;
  ASSERT_TRUE(list.pty.send("T"));
  ASSERT_TRUE(list.Shows("any key stops.")) << list.seen;
  Append(log, "written-after-T\n");
  EXPECT_TRUE(list.Shows("written-after-T")) << list.seen;
  ::kill(list.pid, SIGTERM);
  const test::ChildResult ended = list.End();
  EXPECT_EQ(ended.signal, SIGTERM);
  EXPECT_EQ(ended.err, "list: ended by SIGTERM\n");
}

}  // namespace
}  // namespace velt::list
