// The real sortf's command line: the usual options, every wrong use, and a
// file whose name starts with a dash, given after `--`.  A wrong use leaves
// the output as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/command_line_cases.h"
#include "harness/temp_folder.h"

namespace velt::sortf {
namespace {

using velt::test::CommandLineCase;

TEST(SortfCommandLine, AnswersTheUsualOptionsAndRefusesAWrongUse) {
  velt::test::TempFolder folder;
  folder.Write("IN", "b\na\n");
  folder.Write("-IN", "d\nc\n");
  folder.Write("OUT", "the old output\n");
  const std::string usage = "Usage: sortf INPUT OUTPUT /+first[,last] [/C]\n";
  const std::vector<CommandLineCase> cases = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"IN", "OUT", "/+1", "--help"}, 0, usage},
      {{"--version"}, 0, std::string("sortf (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"--vers"}, 0, std::string("sortf (VELT) ") + VELT_PROJECT_VERSION + "\n"},
      {{"IN", "OUT", "/+1", "--he"}, 0, usage},
      {{"--helpful"}, 2, "sortf: unknown option '--helpful'\n"},
      {{"--bogus"}, 2, "sortf: unknown option '--bogus'\n"},
      {{"-IN", "OUT", "/+1"}, 2, "sortf: unknown option '-IN'\n"},
      {{}, 2, "sortf: missing operand\n"},
      {{"IN", "OUT"}, 2, "sortf: missing operand\n"},
      {{"IN", "OUT", "/+1", "/C", "more"}, 2, "sortf: extra operand 'more'\n"},
      {{"IN", "OUT", "/+0,5"}, 2, "sortf: bad switch /+0,5: "},
      {{"IN", "OUT", "+1,5"}, 2, "sortf: bad switch +1,5: "},
      {{"IN", "OUT", "/+1", "/X"}, 2, "sortf: bad switch /X: "},
      {{"IN", "", "/+1"}, 2, "sortf: empty argument\n"},
      {{"MISSING", "OUT", "/+1"}, 1, "sortf: cannot open MISSING"},
      {{"--", "-IN", "OUT2", "/+1"}, 0, "2 records sorted on columns 1 to the end of the line into OUT2\n"},
  };
  test::ChildOptions options;
  options.folder = folder.path();
  EXPECT_EQ(test::CheckAnswers(SORTF_BINARY, "sortf", cases, options), std::vector<std::string>{});
  EXPECT_EQ(folder.Read("OUT"), "the old output\n");
  EXPECT_EQ(folder.Read("OUT2"), "c\nd\n");
}

// Through its link on PATH and under its own name, cut options too.
TEST(SortfCommandLine, AnswersByTheNameItWasCalledBy) {
  EXPECT_EQ(test::CheckNames(SORTF_BINARY, "sortf", "velt-sortf", VELT_PROJECT_VERSION), std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::sortf
