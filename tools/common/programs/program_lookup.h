#pragma once
// Finding a program on a search path of PATH's form: folders parted by
// colons, an empty one standing for the current folder.
#include <optional>
#include <string>
#include <string_view>

namespace velt::tools {

// Whether `path` is a regular file that may be run.
bool IsExecutableFile(const std::string& path);

// The path of the executable `name` in the first folder of `search_path`
// that has it; nullopt when none has.
std::optional<std::string> FindOnPath(const std::string& name, std::string_view search_path);

}  // namespace velt::tools
