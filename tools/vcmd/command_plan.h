// What a command line runs, decided before anything runs: a built-in of
// vcmd, the program its first word names, or nothing.  Kept apart from the
// running, so that what a line can start is decided in one place.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velt::vcmd {

enum class Builtin { Copy, Dir, Print };

struct BuiltinCall {
  Builtin builtin;
  std::vector<std::string> args;  // the words after the command
};

struct ProgramCall {
  std::string path;               // the file that is run
  std::vector<std::string> argv;  // the program's name, then the words after it
};

struct EmptyLine {};
struct NoSuchProgram {};

using CommandPlan = std::variant<EmptyLine, BuiltinCall, ProgramCall, NoSuchProgram>;

// The plan of `line`: the program is looked up in `own_dir`, then on `path_var`.
CommandPlan PlanLine(std::string_view line, const std::string& own_dir, std::string_view path_var);

}  // namespace velt::vcmd
