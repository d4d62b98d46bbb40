// The real vcmd's command line: the usual options before the line, and
// every word from /C (or /c, -c) on the line's own, options among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/command_line_cases.h"

namespace velt::vcmd {
namespace {

using velt::test::CommandLineCase;

TEST(VcmdCommandLine, AnswersTheUsualOptionsAndLeavesTheLineAlone) {
  const std::string usage = "Usage: vcmd /C LINE\n";
  const std::string s_version = std::string("s (VELT) ") + VELT_PROJECT_VERSION + "\n";
  const std::string s_says = "S: nothing to sort";
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"--version"}, 0, std::string("vcmd (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--vers"}, 0, std::string("vcmd (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--he", "/C", "S"}, 0, usage},
      {{"/C", "S", "--vers"}, 0, s_version},  // the line's, cut as s takes it
      {{"--bogus"}, 2, "vcmd: unknown option '--bogus'\n"},
      {{"-x", "/C", "S"}, 2, "vcmd: unknown option '-x'\n"},
      {{}, 2, "vcmd: missing operand\n"},
      {{"--"}, 2, "vcmd: missing operand\n"},
      {{""}, 2, "vcmd: empty argument\n"},
      {{"DIR"}, 2, "vcmd: the line must follow /C, not 'DIR'\n"},
      {{"--", "-x"}, 2, "vcmd: the line must follow /C, not '-x'\n"},
      // The words after the switch go to the program the line names, here s
      // beside vcmd.
      {{"/C", "S", "--version"}, 0, s_version},
      {{"/c", "S.COM", "--version"}, 0, s_version},
      {{"-c", "S", "--version"}, 0, s_version},
      {{"/C", "S --version"}, 0, s_version},
      {{"--", "/C", "S"}, 0, s_says},
  };
  EXPECT_EQ(test::CheckAnswers(VCMD_BINARY, "vcmd", cases), std::vector<std::string>{});
}

// The command processor's own messages stay as DOS said them.
TEST(VcmdCommandLine, ALineThatNamesNoProgramIsABadCommandNotAnOption) {
  const auto result = test::RunChild({VCMD_BINARY, "-c", "--help"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Bad command or file name\n");
  EXPECT_EQ(result.out, "");
}

// Through its link on PATH and under its own name, cut options too.
TEST(VcmdCommandLine, AnswersByTheNameItWasCalledBy) {
  EXPECT_EQ(test::CheckNames(VCMD_BINARY, "vcmd", "velt-vcmd", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::vcmd
