// --no-mouse and --mono through the shared parser of command lines: no
// operand, taken wherever they stand among the options, and said to the
// program and the programs it starts as VELT_MOUSE=0 and NO_COLOR=1 before
// the program's body runs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "terminal/full_screen_options.h"

namespace velt {
namespace {

using Action = CommandLine::Action;

// One file, as ed takes it.
constexpr CommandDescription kOneFile{.name = "one",
                                      .usage = "[--no-mouse] [--mono] [--] FILE",
                                      .about = "Edits.\n",
                                      .min_operands = 1,
                                      .max_operands = 1,
                                      .options = kFullScreenOptions};

TEST(FullScreenOptions, NoMouseIsNoOperand) {
  const struct {
    std::vector<std::string> words;
    Action action;
    std::vector<std::string> operands;
    std::size_t settings;
  } cases[] = {
      {{"--no-mouse", "F"}, Action::Run, {"F"}, 1},
      {{"F", "--no-mouse"}, Action::Run, {"F"}, 1},
      {{"--no-mouse", "F", "--no-mouse"}, Action::Run, {"F"}, 2},
      {{"F"}, Action::Run, {"F"}, 0},
      {{"--", "--no-mouse"}, Action::Run, {"--no-mouse"}, 0},  // a file of that name
      {{"--no-mouse", "--", "--no-mouse"}, Action::Run, {"--no-mouse"}, 1},
      {{"--no-mouse"}, Action::WrongUse, {}, 0},  // still one file to name
      {{"--no-mouse", "F", "G"}, Action::WrongUse, {}, 0},
      {{"--no-mouse=1", "F"}, Action::WrongUse, {}, 0},
      {{"--no", "F"}, Action::Run, {"F"}, 1},  // cut as getopt_long takes it
      {{"--n", "F"}, Action::Run, {"F"}, 1},
      {{"--no-mice", "F"}, Action::WrongUse, {}, 0},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(kOneFile, c.words);
    std::string words;
    for (const std::string& word : c.words) words += " '" + word + "'";
    EXPECT_EQ(line.action, c.action) << words;
    EXPECT_EQ(line.operands, c.operands) << words;
    EXPECT_EQ(line.settings.size(), c.settings) << words;
    for (const ProgramOption* setting : line.settings) EXPECT_EQ(setting->set, &LeaveMouseToTerminal) << words;
  }
}

// Each option is said in the environment when it is given, and only then.
TEST(FullScreenOptions, TheProgramRunsWithTheirSettingsInItsEnvironment) {
  const struct {
    const char* option;
    const char* variable;
    const char* before;
    const char* given;
  } cases[] = {{"--no-mouse", "VELT_MOUSE", "1", "0"}, {"--mono", "NO_COLOR", "", "1"}};
  for (const auto& c : cases) {
    for (bool given : {true, false}) {
      ::setenv(c.variable, c.before, 1);
      std::vector<std::string> words{"one", "F"};
      if (given) words.insert(words.begin() + 1, c.option);
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      std::string seen;
      const int status = RunCommand(kOneFile, static_cast<int>(argv.size()), argv.data(),
                                    [&](const CommandDescription&, const std::vector<std::string>& operands) {
                                      seen = std::string(::getenv(c.variable)) + " " + operands.at(0);
                                      return 7;
                                    });
      EXPECT_EQ(status, 7);
      EXPECT_EQ(seen, std::string(given ? c.given : c.before) + " F") << c.option;
      ::unsetenv(c.variable);
    }
  }
}

}  // namespace
}  // namespace velt
