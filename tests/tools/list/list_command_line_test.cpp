// The real list's command line: the usual options, every wrong use, and a
// terminal that cannot show a full screen, refused without a byte written.
#include <gtest/gtest.h>
#include <signal.h>

#include <future>
#include <string>
#include <vector>

#include "harness/command_line_cases.h"
#include "harness/pty.h"
#include "harness/temp_folder.h"

namespace velt::list {
namespace {

using velt::test::CommandLineCase;

// Without a terminal list ends with 1 once its command line is right.
TEST(ListCommandLine, AnswersTheUsualOptionsAndRefusesAWrongUse) {
  const std::string usage =
      "Usage: list [--no-mouse] [--mono] [-N] [--follow] [--records | --no-records] [--] FILE|PATTERN...\n";
  // A long option may be cut as long as only one fits: --no-m can only be --no-mouse, while --no
  // also fits --no-records and ends with 2. After -- an argument is a file name whatever it looks
  // like, so "--", "-x" gets as far as the terminal, while -x without it is refused. An option
  // alone, even a right one, still lacks its operand.
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"WIRDAT", "--help"}, 0, usage},
      {{"--version"}, 0, std::string("list (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--vers"}, 0, std::string("list (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"WIRDAT", "--he"}, 0, usage},
      {{"--no", "WIRDAT"}, 2, "list: option '--no' is ambiguous; possibilities: '--no-mouse' '--no-records'\n"},
      {{"--no-m", "WIRDAT"}, 1, "list: no terminal"},
      {{"--no-m"}, 2, "list: missing operand\n"},
      {{"--records", "notes"}, 1, "list: no terminal"},
      {{"--no-records", "WIRDAT*"}, 1, "list: no terminal"},
      {{"--rec"}, 2, "list: missing operand\n"},
      {{"--bogus"}, 2, "list: unknown option '--bogus'\n"},
      {{"WIRDAT", "-x"}, 2, "list: unknown option '-x'\n"},
      {{}, 2, "list: missing operand\n"},
      {{"--"}, 2, "list: missing operand\n"},
      {{""}, 2, "list: empty argument\n"},
      {{"WIRDAT", ""}, 2, "list: empty argument\n"},
      {{"--", "-x"}, 1, "list: no terminal"},
      {{"WIRDAT*", "--", "--help"}, 1, "list: no terminal"},
      {{"--no-mouse"}, 2, "list: missing operand\n"},
      {{"--no-mouse", "WIRDAT", "--no-mouse"}, 1, "list: no terminal"},
      {{"--", "--no-mouse"}, 1, "list: no terminal"},
      {{"-N", "--follow", "WIRDAT"}, 1, "list: no terminal"},
      {{"WIRDAT", "-N"}, 1, "list: no terminal"},
      {{"-N"}, 2, "list: missing operand\n"},
      {{"--follow"}, 2, "list: missing operand\n"},
      {{"-n", "WIRDAT"}, 2, "list: unknown option '-n'\n"},
      {{"--", "-N"}, 1, "list: no terminal"},
  };
  // Compared with an empty vector instead of asked whether it is empty, so that a failure prints
  // the strings that came back.
  EXPECT_EQ(test::CheckAnswers(LIST_BINARY, "list", cases), std::vector<std::string>{});
}

TEST(ListCommandLine, TheHelpNamesTheKeys) {
  const auto help = test::RunChild({LIST_BINARY, "--help"});
  // The blank after -N, --follow and --no-records matters: in the usage line a bracket follows
  // each of them, so only the text that explains them can match.
  for (const char* key :
       {"PgDn",       "PgUp",          "arrows",   "F1",        "X",       "ESC",         "PATTERN", "Space and b",
        "j and k",    "g and G",       "NUMBER g", "NUMBER %",  "F or /",  " ? ",         "n and N", ":n",
        ":p",         "L shows",       "R the",    "T follows", "F1 or h", "X, q or ESC", "-N ",     "--follow ",
        "--records ", "--no-records ", "port:048"}) {
    EXPECT_NE(help.out.find(key), std::string::npos) << key << " is not in:\n" << help.out;
  }
}

TEST(ListCommandLine, ATerminalThatCannotShowAFullScreenIsRefusedUntouched) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  test::Pty pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  // The file is there and the folder is passed along, so the terminal's type is what is left to
  // refuse.
  const auto result = test::RunOn(pty, {LIST_BINARY, "WIRDAT"}, {"TERM=dumb"}, folder.path());
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.err, "list: this terminal (TERM=dumb) cannot show a full screen\n");
  EXPECT_EQ(result.out, "");
  // Looked at apart from the child's standard output, as an escape sequence could reach the
  // terminal without passing through that.
  EXPECT_EQ(pty.ReadWritten(), "") << "written to the terminal";
}

// Ended by a signal, list names itself, not the program it was made beside.
TEST(ListCommandLine, TheLineSaidWhenASignalEndsItStartsWithItsName) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  test::Pty pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  // On fewer rows list would first ask the terminal to grow and show a notice in place of the
  // file.
  ASSERT_TRUE(pty.SetSize(80, 25));
  std::promise<pid_t> pid;
  test::ChildOptions options;
  options.folder = folder.path();
  options.terminal = pty.slave();
  options.env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
  options.started = [&](pid_t child) { pid.set_value(child); };
  // RunChild returns only when the child has ended, so it runs on a thread of its own and the
  // started callback hands the pid over meanwhile. That thread uses options and pid by reference;
  // running is declared after them, and a future from std::async waits in its destructor, so they
  // outlive the thread even if the test returns early.
  auto running = std::async(std::launch::async, [&] { return test::RunChild({LIST_BINARY, "WIRDAT"}, options); });
  const pid_t child = pid.get_future().get();
  const std::string autowrap_off = "\x1b[?7l";  // the terminal is list's
  // The signal is held back until list has taken the terminal over. Sent during the start, it
  // could meet SIGTERM's default action, which ends a process without a word.
  const std::string taken = pty.ReadUntil(autowrap_off, 10000);
  ::kill(child, SIGTERM);
  // Collected before the first check, so that the child's error text can explain a sequence that
  // never came.
  const auto result = running.get();
  EXPECT_NE(taken.find(autowrap_off), std::string::npos) << result.err;
  // The child must die by the signal itself, not leave with a status of its own, though it has
  // still said its line.
  EXPECT_EQ(result.signal, SIGTERM);
  EXPECT_EQ(result.err, "list: ended by SIGTERM\n");
}

// Through its link on PATH and under its own name, cut options too.
TEST(ListCommandLine, AnswersByTheNameItWasCalledBy) {
  EXPECT_EQ(test::CheckNames(LIST_BINARY, "list", "velt-list", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::list
