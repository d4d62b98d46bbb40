#pragma once
// The two parts of a path, as every tool splits them.
#include <string>

namespace velt::tools {

// The folder part of a path: "." for a bare name, "/" for a name at the root.
std::string FolderOf(const std::string& path);

// The name part of a path: what follows the last slash.
std::string NameOf(const std::string& path);

}  // namespace velt::tools
