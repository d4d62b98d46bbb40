// Where vcmd finds the program a command line names: in its own folder
// first (where VELT's tools stand), then on PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velt::vcmd {

// The folder of the running executable.
std::string OwnFolder();

// The path of the executable `name` in `own_dir` or a folder of `path_var`;
// a name with a slash is taken as a path. nullopt when there is none.
std::optional<std::string> FindProgram(const std::string& name, const std::string& own_dir, std::string_view path_var);

}  // namespace velt::vcmd
