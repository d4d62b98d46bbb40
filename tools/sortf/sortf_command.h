// The sortf command: `sortf INPUT OUTPUT /+first,last [/C]`.
#pragma once

#include <string>
#include <vector>

namespace velt::sortf {

struct CommandResult {
  int status = 0;       // 0 done, 1 failed, 2 wrong use
  std::string message;  // the summary, or what failed
};

// `args` are the words after the program's name.
CommandResult run_sortf(const std::vector<std::string>& args, unsigned cpus);

}  // namespace velt::sortf
