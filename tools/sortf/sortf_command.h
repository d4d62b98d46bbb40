// The sortf command: `sortf INPUT OUTPUT /+first,last [/C]`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input_file.h"
#include "key_switch.h"

namespace velt::sortf {

inline constexpr std::string_view kSortfUsage =
    "sortf INPUT OUTPUT /+first,last [/C]  (or /+first: to the end of the line; /C: upper and lower case differ)";

struct CommandResult {
  int status = 0;       // 0 done, 1 failed, 2 wrong use
  std::string message;  // the summary, or what failed
};

// `args` are the words after the program's name.
CommandResult run_sortf(const std::vector<std::string>& args, unsigned cpus);

// The sort itself, from an input already open: what run_sortf does once it
// has checked its words and opened INPUT.
CommandResult sort_into(const InputFile& input, const std::string& in_path, const std::string& out_path,
                        const KeySpec& key, unsigned cpus);

}  // namespace velt::sortf
