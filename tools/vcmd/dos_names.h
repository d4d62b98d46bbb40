// File names as a DOS user expects them: names that match whatever their
// case. Patterns with * and ? are common/dos/dos_pattern.h's.
#pragma once

#include <string>

namespace velt::vcmd {

// The path of an existing file named `path` in any case: the path itself
// when it exists, else the one entry of its folder that matches it
// case-blind; empty when there is none or more than one.
std::string FindExisting(const std::string& path);

// The path a write to `path` should replace: an existing file in any case
// (as find_existing), else `path` itself.
std::string TargetForWriting(const std::string& path);

}  // namespace velt::vcmd
