// vcmd's one job: run a command line, a built-in here or a program in its place.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace velt::vcmd {

struct Environment {
  std::string own_dir;  // where VELT's tools stand
  std::string path;     // PATH
  std::string lpdest;   // LPDEST
  std::string printer;  // PRINTER
};

// Runs one line and returns its exit status. A program replaces this
// process, so its status is the status; this returns only when it cannot.
int RunLine(std::string_view line, const Environment& env, std::ostream& out, std::ostream& err);

}  // namespace velt::vcmd
