// The real sample's command line: the usual options and every wrong use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/command_line_cases.h"

namespace velt::sample {
namespace {

using velt::test::CommandLineCase;

TEST(SampleCommandLine, AnswersTheUsualOptionsAndRefusesAWrongUse) {
  const std::string usage = "Usage: sample N [SEED]\n";
  // Each case holds the arguments, the exit status and the text expected: 0 for an answer or a
  // good run, 2 for a wrong use. Help and version win over operands on either side of them, and
  // cut forms such as --he or --vers count as whole. A leading dash makes -5 an unknown option;
  // after -- it is an operand and is refused as a count.
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"3", "--help"}, 0, usage},
      {{"--version"}, 0, std::string("sample (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--vers", "3"}, 0, std::string("sample (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"3", "--he"}, 0, usage},
      {{"--bogus"}, 2, "sample: unknown option '--bogus'\n"},
      {{"-5"}, 2, "sample: unknown option '-5'\n"},
      {{}, 2, "sample: missing operand\n"},
      {{"1", "2", "3"}, 2, "sample: extra operand '3'\n"},
      {{"ten"}, 2, "sample: the count 'ten' is not a number\n"},
      {{"10x"}, 2, "sample: the count '10x' is not a number\n"},
      {{"10", "seven"}, 2, "sample: the seed 'seven' is not a number\n"},
      {{"--", "-5"}, 2, "sample: the count '-5' is not a number\n"},
      {{""}, 2, "sample: empty argument\n"},
      {{"2", "7"}, 0, ""},
  };
  // The list must be empty to pass; strings in it are printed with the failure.
  EXPECT_EQ(test::CheckAnswers(SAMPLE_BINARY, "sample", cases), std::vector<std::string>{});
}

// Through its link on PATH and under its own name, cut options too.
TEST(SampleCommandLine, AnswersByTheNameItWasCalledBy) {
  EXPECT_EQ(test::CheckNames(SAMPLE_BINARY, "sample", "velt-sample", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::sample
