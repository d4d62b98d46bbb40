#pragma once
// The command line's file names and DOS patterns (* any run of characters,
// ? exactly one), matched in their folder, in name order, case as written.
#include <string>
#include <string_view>
#include <vector>

namespace velt::list {

bool IsPattern(std::string_view argument);

// Each argument in turn: a plain name as it stands (whether or not it
// exists, so that its reason can be shown), a pattern as the names of the
// files it matches.  Folders and, unless the pattern starts with a dot,
// hidden names are not matched.
std::vector<std::string> ExpandArguments(const std::vector<std::string>& arguments);

}  // namespace velt::list
