// The real ed's command line: the usual options, every wrong use, and a
// terminal that cannot show a full screen, refused without a byte written
// and without a file touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/command_line_cases.h"
#include "harness/pty.h"
#include "harness/temp_folder.h"

namespace velt::ed {
namespace {

using velt::test::CommandLineCase;

// Without a terminal ed ends with 1 once its command line is right.
TEST(EdCommandLine, AnswersTheUsualOptionsAndRefusesAWrongUse) {
  // The commands run in this empty folder, so a file made for any of the names given would show up
  // in the last check.
  velt::test::TempFolder folder;
  const std::string usage = "Usage: ed [--no-mouse] [--mono] [--view | -R] [--records | --no-records] [--] FILE\n";
  // Each case holds the arguments, the exit status and the text expected. Status 2 stands for a
  // wrong use. A long option may be cut short as long as only one fits: "--vi" can only be --view,
  // but "--v" also fits --version and is refused. "--views" is longer than any option and so
  // unknown. After "--" even "--help" is a file name, which is why that case gets as far as the
  // missing terminal.
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"WIRDAT", "--help"}, 0, usage},
      {{"--version"}, 0, std::string("ed (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--vers"}, 0, std::string("ed (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"WIRDAT", "--he"}, 0, usage},
      {{"--no-m", "WIRDAT"}, 1, "ed: no terminal"},
      {{"--vi", "WIRDAT"}, 1, "ed: no terminal"},
      {{"--v", "WIRDAT"}, 2, "ed: option '--v' is ambiguous; possibilities: '--view' '--version'\n"},
      {{"--bogus"}, 2, "ed: unknown option '--bogus'\n"},
      {{"-x", "WIRDAT"}, 2, "ed: unknown option '-x'\n"},
      {{}, 2, "ed: missing operand\n"},
      {{"--"}, 2, "ed: missing operand\n"},
      {{"WIRDAT", "WIRDAT-U"}, 2, "ed: extra operand 'WIRDAT-U'\n"},
      {{""}, 2, "ed: empty argument\n"},
      {{"--", "-x"}, 1, "ed: no terminal"},
      {{"--", "--help"}, 1, "ed: no terminal"},
      {{"--no-mouse"}, 2, "ed: missing operand\n"},
      {{"--no-mouse", "WIRDAT", "WIRDAT-U"}, 2, "ed: extra operand 'WIRDAT-U'\n"},
      {{"WIRDAT", "--no-mouse"}, 1, "ed: no terminal"},
      {{"--", "--no-mouse"}, 1, "ed: no terminal"},
      {{"--view"}, 2, "ed: missing operand\n"},
      {{"-R", "WIRDAT", "WIRDAT-U"}, 2, "ed: extra operand 'WIRDAT-U'\n"},
      {{"--view", "WIRDAT"}, 1, "ed: no terminal"},
      {{"WIRDAT", "-R"}, 1, "ed: no terminal"},
      {{"--", "--view"}, 1, "ed: no terminal"},
      {{"--views", "WIRDAT"}, 2, "ed: unknown option '--views'\n"},
      {{"--records", "notes"}, 1, "ed: no terminal"},
      {{"--rec", "notes"}, 1, "ed: no terminal"},
      {{"--no-records", "WIRDAT"}, 1, "ed: no terminal"},
      {{"--no-r", "WIRDAT"}, 1, "ed: no terminal"},
      {{"--no", "WIRDAT"}, 2, "ed: option '--no' is ambiguous; possibilities: '--no-mouse' '--no-records'\n"},
      {{"--records"}, 2, "ed: missing operand\n"},
  };
  test::ChildOptions options;
  options.folder = folder.path();
  // The answer is a list of complaints, so comparing it with an empty list prints what went wrong
  // instead of a bare false.
  EXPECT_EQ(test::CheckAnswers(ED_BINARY, "ed", cases, options), std::vector<std::string>{});
  EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "a file was made";
}

TEST(EdCommandLine, TheHelpNamesTheKeys) {
  const auto help = test::RunChild({ED_BINARY, "--help"});
  // Each name is searched for anywhere in the help, so its layout may change freely. A name that
  // is not found does not stop the loop, and one run reports them all.
  for (const char* key : {"F1", "F3", "E", "Ctrl-U", "Ctrl-F", "Ctrl-B", "Ctrl-\\", "Ctrl-G", "Ctrl-K", "Ctrl-C",
                          "Ctrl-P", "--view", "-R", "--records", "--no-records", "F6", "F8", "Shift-Tab", "port:048"}) {
    EXPECT_NE(help.out.find(key), std::string::npos) << key << " is not in:\n" << help.out;
  }
}

TEST(EdCommandLine, ATerminalThatCannotShowAFullScreenIsRefusedUntouched) {
  velt::test::TempFolder folder;
  folder.Write("WIRDAT", "a record\n");
  test::Pty pty;
  // The refusal must come from the kind of terminal, not from the lack of one, so without a
  // pseudo-terminal there is nothing to test.
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  const auto result = test::RunOn(pty, {ED_BINARY, "WIRDAT"}, {"TERM=dumb"}, folder.path());
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.err, "ed: this terminal (TERM=dumb) cannot show a full screen\n");
  EXPECT_EQ(result.out, "");
  // The message goes to standard error, which is caught apart from the terminal, so even a single
  // control sequence sent to the screen would show up here.
  EXPECT_EQ(pty.ReadWritten(), "") << "written to the terminal";
  // Checks both that no second file was made beside the record file and, below, that its bytes are
  // the same.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
  EXPECT_EQ(folder.Read("WIRDAT"), "a record\n");
}

// Through its link on PATH and under its own name, cut options too.
TEST(EdCommandLine, AnswersByTheNameItWasCalledBy) {
  // An empty list means that no name gave a wrong answer.
  EXPECT_EQ(test::CheckNames(ED_BINARY, "ed", "velt-ed", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::ed
