// vcmd's built-in commands. Each takes the words after its name, writes its
// report to `out` and its complaints to `err`, and returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velt::vcmd {

using Words = std::vector<std::string>;

// COPY SRC [DST]: replaces DST (a file, or SRC's name in a folder) atomically.
int RunCopy(const Words& args, std::ostream& out, std::ostream& err);

// DIR [PATTERN]: the matching names of a folder in name order.
int RunDir(const Words& args, std::ostream& out, std::ostream& err);

}  // namespace velt::vcmd
