// vcmd: the command processor that VELT hands its command lines to.
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

#include "base/command_options.h"
#include "command_line.h"
#include "command_processor.h"
#include "program_lookup.h"

namespace {

constexpr std::array kVcmdOptions{velt::ProgramOption{"-c", "LINE", "the same as /C LINE"}};

// The words from /C on are the line's, so an option there is the line's too.
constexpr velt::CommandDescription kVcmd{
    .name = "vcmd",
    .usage = "/C LINE",
    .about =
        "Runs one command line and exits: VELT's command processor.  The words\n"
        "after /C (or /c, -c) are joined into the line, which is split at blanks;\n"
        "nothing else is interpreted.  COPY, DIR and PRINT are built in.  Any other\n"
        "first word names a program, without .COM or .EXE and in lower case,\n"
        "looked up in vcmd's own folder, then on PATH.\n",
    .min_operands = 1,
    .max_operands = velt::kAnyNumber,
    .options = kVcmdOptions,
    .own_words_from_first = true,
    .installed_name = "velt-vcmd",
};

// An unset variable reads as an empty string, so later code sees no difference between unset and
// empty. The null check is needed because a std::string must not be built from a null pointer.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  const auto line = velt::vcmd::LineFromArguments(args);
  // Without a line nothing is run. The message reads args[0], so it relies on at least one word
  // being there, which min_operands in kVcmd asks for.
  if (!line) return velt::RefuseCommandLine(called, "the line must follow /C, not '" + args[0] + "'");
  // The environment is read once here and passed down, so the code that runs the line takes its
  // settings from `env`.
  const velt::vcmd::Environment env{velt::vcmd::OwnFolder(), Variable("PATH"), Variable("LPDEST"), Variable("PRINTER")};
  return velt::vcmd::RunLine(*line, env, std::cout, std::cerr);
}

}  // namespace

// Run's result becomes the exit status, unless the line started a program, which then has replaced
// this process.
int main(int argc, char** argv) { return velt::RunCommand(kVcmd, argc, argv, Run); }
