// vcmd: the command processor that VELT hands its command lines to.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "command_processor.h"
#include "program_lookup.h"

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto line = velt::vcmd::line_from_arguments(args);
  if (!line) {
    std::cerr << "usage: vcmd /C LINE\n";
    return 2;
  }
  const velt::vcmd::Environment env{velt::vcmd::own_folder(), variable("PATH"), variable("LPDEST"),
                                    variable("PRINTER")};
  return velt::vcmd::run_line(*line, env, std::cout, std::cerr);
}
