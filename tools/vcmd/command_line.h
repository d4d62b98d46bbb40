// How vcmd reads its command line: words split on blanks, nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velt::vcmd {

// The words of a line, split on blanks and tabs; no quoting, no other syntax.
std::vector<std::string> SplitWords(std::string_view line);

// The line that `vcmd /C LINE` runs (also /c and -c): the words after the
// switch joined by blanks; nullopt when the switch is missing.
std::optional<std::string> LineFromArguments(const std::vector<std::string>& args);

// The file name a command word names: without .COM or .EXE, in lower case.
std::string ProgramName(std::string_view word);

}  // namespace velt::vcmd
