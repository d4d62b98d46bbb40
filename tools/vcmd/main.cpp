// vcmd: the command processor that VELT hands its command lines to.
#include <cstdlib>
#include <iostream>
#include <string>

#include "command_line.h"
#include "command_processor.h"
#include "common/program_entry.h"
#include "program_lookup.h"

namespace {

constexpr velt::tools::Program kVcmd{"vcmd", "vcmd /C LINE"};

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

int run(const velt::tools::Arguments& args) {
  const auto line = velt::vcmd::line_from_arguments(args);
  if (!line) return velt::tools::WrongUse(kVcmd);
  const velt::vcmd::Environment env{velt::vcmd::own_folder(), variable("PATH"), variable("LPDEST"),
                                    variable("PRINTER")};
  return velt::vcmd::run_line(*line, env, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kVcmd, argc, argv, run); }
