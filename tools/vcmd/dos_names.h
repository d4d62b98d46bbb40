// File names as a DOS user expects them: patterns with * and ?, and names
// that match whatever their case.
#pragma once

#include <string>
#include <string_view>

namespace velt::vcmd {

// Whether `name` matches `pattern` (* any run of characters, ? one), case-blind.
bool matches_pattern(std::string_view pattern, std::string_view name);

// The path of an existing file named `path` in any case: the path itself
// when it exists, else the one entry of its folder that matches it
// case-blind; empty when there is none or more than one.
std::string find_existing(const std::string& path);

// The path a write to `path` should replace: an existing file in any case
// (as find_existing), else `path` itself.
std::string target_for_writing(const std::string& path);

}  // namespace velt::vcmd
