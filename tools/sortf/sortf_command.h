// The sortf command: `sortf INPUT OUTPUT /+first[,last] [/C]`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input_file.h"
#include "key_switch.h"

namespace velt::sortf {

struct CommandResult {
  int status = 0;  // 0 done, 1 failed, 2 wrong use
  // The summary; what failed, after "sortf: "; or what is wrong with the
  // words, for the program entry to say ("bad switch /X: ...").
  std::string message;
};

// `args` are the operands: INPUT, OUTPUT, the key switch and maybe /C.
CommandResult RunSortf(const std::vector<std::string>& args, unsigned cpus);

// The sort itself, from an input already open: what RunSortf does once it
// has checked its words and opened INPUT.
CommandResult SortInto(InputFile& input, const std::string& in_path, const std::string& out_path, const KeySpec& key,
                       unsigned cpus);

}  // namespace velt::sortf
