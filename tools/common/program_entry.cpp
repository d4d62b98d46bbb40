/*
 * Passes both calls straight to the command-line layer and hands its exit status back to the
 * caller.
 */
#include "common/program_entry.h"

namespace velt::tools {

int RunProgram(const Program& program, int argc, char** argv, const ProgramBody& body) {
  return RunCommand(program, argc, argv, body);
}

int WrongUse(const Program& program, std::string_view complaint) { return RefuseCommandLine(program, complaint); }

}  // namespace velt::tools
