// The real velt's command line: the usual options are answered and every
// other word refused before the terminal is looked at, and a terminal that
// cannot show a full screen is refused without one byte written to it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/command_line_cases.h"
#include "harness/pty.h"
#include "harness/temp_folder.h"

namespace velt {
namespace {

using test::ChildOptions;
using test::ChildResult;
using test::CommandLineCase;
using test::Pty;
using test::RunChild;
using test::TempFolder;

// Without a terminal velt ends with 1: a status 2 or 0 shows that the
// command line was answered before the terminal was tried.
TEST(VeltCommandLine, AnswersTheUsualOptionsAndRefusesEveryOperand) {
  // The text of a case need not be the whole answer: "velt: no terminal" has no line end and is
  // only the start of the message. Order counts among the words. An unknown option wins over a
  // --help after it, yet a --help after an operand is still answered, and behind "--" even --help
  // is an operand. Shortened options such as --he act as the full ones, so "--no" alone gets as
  // far as the terminal and ends with 1.
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, "Usage: velt [--no-mouse] [--mono]\n"},
      {{"-h"}, 0, "Usage: velt [--no-mouse] [--mono]\n"},
      {{"WIRDAT", "--help"}, 0, "Usage: velt [--no-mouse] [--mono]\n"},
      {{"--version"}, 0, std::string("velt (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--bogus"}, 2, "velt: unknown option '--bogus'\n"},
      {{"-x"}, 2, "velt: unknown option '-x'\n"},
      {{"--help=all"}, 2, "velt: unknown option '--help=all'\n"},
      {{"--bogus", "--help"}, 2, "velt: unknown option '--bogus'\n"},
      {{"WIRDAT"}, 2, "velt: extra operand 'WIRDAT'\n"},
      {{"/C", "DIR"}, 2, "velt: extra operand '/C'\n"},
      {{"--", "-x"}, 2, "velt: extra operand '-x'\n"},
      {{"--", "--help"}, 2, "velt: extra operand '--help'\n"},
      {{""}, 2, "velt: empty argument\n"},
      {{}, 1, "velt: no terminal"},
      {{"--"}, 1, "velt: no terminal"},
      {{"--no-mouse"}, 1, "velt: no terminal"},
      {{"--no-mouse", "WIRDAT"}, 2, "velt: extra operand 'WIRDAT'\n"},
      {{"--", "--no-mouse"}, 2, "velt: extra operand '--no-mouse'\n"},
      {{"--vers"}, 0, std::string("velt (VELT) ") + VELT_PROJECT_VERSION + "\nCopyright (C) 2026 VELT developers\n"},
      {{"--he"}, 0, "Usage: velt [--no-mouse] [--mono]\n"},
      {{"--no"}, 1, "velt: no terminal"},
      {{"--no", "WIRDAT"}, 2, "velt: extra operand 'WIRDAT'\n"},
      {{"--mono"}, 1, "velt: no terminal"},
      {{"--mono", "--no-mouse"}, 1, "velt: no terminal"},
      {{"--mono=1"}, 2, "velt: unknown option '--mono=1'\n"},
  };
  // Comparing with an empty list, instead of asking for its size, makes a failure print the
  // strings that came back.
  EXPECT_EQ(test::CheckAnswers(VELT_BINARY, "velt", cases), std::vector<std::string>{});
}

// velt has one name: through a link by any other it still answers as velt.
TEST(VeltCommandLine, ALinkByAnotherNameAnswersAsVelt) {
  TempFolder links;
  ASSERT_EQ(::symlink(VELT_BINARY, links.Path("v").c_str()), 0);
  // One answer from each side, the usage line and an error, since both carry the program's name.
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, "Usage: velt [--no-mouse] [--mono]\n"},
      {{"--bogus"}, 2, "velt: unknown option '--bogus'\n"},
  };
  EXPECT_EQ(test::CheckAnswers(links.Path("v"), "velt", cases), std::vector<std::string>{});
}

TEST(VeltCommandLine, TheHelpSaysWhereItWorksWithWhatKeysAndPrograms) {
  const ChildResult help = RunChild({VELT_BINARY, "--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  // The words are looked for one by one, so the help may be reworded or reordered around them.
  // VELT_PROGRAMS_FROM_BIN comes from the build, so that text follows the build's setting.
  for (const char* said :
       {"folder it is started in", "WIRDAT-U", "WIRDAT-N", "WIRDAT-D", "WIRDAT-C", "WIRDAT-P", "arrows", "Enter", "ESC",
        "F1", "Q or F10", "COMSPEC", "vcmd", VELT_PROGRAMS_FROM_BIN, "velt-sortf", "velt-list"}) {
    EXPECT_NE(help.out.find(said), std::string::npos) << said << " is not in:\n" << help.out;
  }
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
}

TEST(VeltCommandLine, ATerminalThatCannotShowAFullScreenIsRefusedUntouched) {
  // A glass teletype's entry: no cursor addressing among its strings.
  TempFolder terminfo;
  // A terminfo folder keeps each entry under the first letter of its name, so "glass" has to lie
  // in "g".
  std::filesystem::create_directories(terminfo.Path("g"));
  // The length is given because the bytes include zeros, and a string made from the bare literal
  // would end at the first of them.
  std::string entry("\x1a\x01\x06\x00\x00\x00\x00\x00\x01\x00\x01\x00", 12);
  // Length 6 takes in the zero byte that ends the five letters of the name.
  entry += std::string("glass", 6) + std::string("\xff\xff", 2) + std::string(1, '\0');
  // The unnamed stream is closed at the end of this statement, so the entry is wholly on disk
  // before velt starts.
  std::ofstream(terminfo.Path("g/glass"), std::ios::binary) << entry;
  for (const std::string term : {"dumb", "glass"}) {
    Pty pty;
    ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
    const ChildResult result = test::RunOn(pty, {VELT_BINARY}, {"TERM=" + term, "TERMINFO=" + terminfo.path()});
    EXPECT_EQ(result.status, 1) << term << ": " << result.err;
    EXPECT_EQ(result.err, "velt: this terminal (TERM=" + term + ") cannot show a full screen\n");
    EXPECT_EQ(result.out, "") << term;
    // Standard output is caught apart from the terminal, so both have to be looked at to show that
    // nothing was drawn.
    EXPECT_EQ(pty.ReadWritten(), "") << term << ": written to the terminal";
  }
}

TEST(VeltCommandLine, ATerminalNoEntryDescribesGoesOnAsAnsi) {
  Pty pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  // On anything smaller velt shows its notice about the size in place of the main screen.
  ASSERT_TRUE(pty.SetSize(80, 25));
  TempFolder work;
  std::promise<pid_t> pid;
  ChildOptions options;
  options.folder = work.path();
  options.terminal = pty.slave();
  options.env = {"TERM=velt-no-such-terminal", "LANG=C.UTF-8"};
  options.started = [&](pid_t child) { pid.set_value(child); };
  // RunChild returns only when velt has ended, so it runs on another thread while this one reads
  // the screen. From here to the kill nothing may leave the test early: the future's destructor
  // would wait for a velt that nobody stops.
  auto running = std::async(std::launch::async, [&] { return RunChild({VELT_BINARY}, options); });
  // Waits until the started callback has handed over the process id.
  const pid_t child = pid.get_future().get();
  const std::string drawn = pty.ReadUntil("HELP", 10000);
  ::kill(child, SIGTERM);
  const ChildResult result = running.get();
  EXPECT_NE(drawn.find("\x1b["), std::string::npos) << "nothing drawn: " << result.err;
  // Checked again because the read may also have ended without finding the word.
  EXPECT_NE(drawn.find("HELP"), std::string::npos) << result.err;
  // Ending by the signal also shows that velt was still running then and had not refused the
  // terminal.
  EXPECT_EQ(result.signal, SIGTERM) << result.err;
}

}  // namespace
}  // namespace velt
