// The real s's command line: the usual options, and no operand at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/command_line_cases.h"

namespace velt::s {
namespace {

using velt::test::CommandLineCase;

TEST(SCommandLine, AnswersTheUsualOptionsAndRefusesEveryOperand) {
  const std::string says = "S: nothing to sort; DIR lists the files in name order.\n";
  const std::vector<CommandLineCase> cases = {
      {{}, 0, says},
      {{"--"}, 0, says},
      {{"--help"}, 0, "Usage: s\n"},
      {{"-h"}, 0, "Usage: s\n"},
      {{"--version"}, 0, std::string("s (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--h"}, 0, "Usage: s\n"},
      {{"--ver"}, 0, std::string("s (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--bogus"}, 2, "s: unknown option '--bogus'\n"},
      {{"/S"}, 2, "s: extra operand '/S'\n"},
      {{"--", "-x"}, 2, "s: extra operand '-x'\n"},
      {{""}, 2, "s: empty argument\n"},
  };
  EXPECT_EQ(test::CheckAnswers(S_BINARY, "s", cases), std::vector<std::string>{});
}

// Through its link on PATH and under its own name, cut options too.
TEST(SCommandLine, AnswersByTheNameItWasCalledBy) {
  EXPECT_EQ(test::CheckNames(S_BINARY, "s", "velt-s", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::s
