#pragma once
// DOS patterns of file names: * stands for any run of characters, ? for
// exactly one.  DIR and COPY compare names as DOS did, whatever their case;
// list, which takes the names of a Unix folder, as they are written.
#include <string>
#include <string_view>
#include <vector>

namespace velt::tools {

enum class NameCase { AsWritten, Blind };

bool MatchesDosPattern(std::string_view pattern, std::string_view name, NameCase name_case);

// The names of the entries of `folder` that `pattern` matches, in the
// folder's own order; never "." or "..", and hidden names (a leading dot)
// only when the pattern starts with a dot, as ls hides them.
std::vector<std::string> MatchingNames(const std::string& folder, std::string_view pattern, NameCase name_case);

}  // namespace velt::tools
