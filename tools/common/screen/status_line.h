#pragma once
// The file's name on a tool's status line.
#include <cstddef>
#include <string>

namespace velt::tools {

// `name` in at most `room` cells.  A long name keeps its end, where the
// file's own name is and where the names of one family differ.
std::string FitName(const std::string& name, std::size_t room);

}  // namespace velt::tools
