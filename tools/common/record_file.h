#pragma once
// Whether a file's lines are the master file's records, so that list and
// ed show them with the fields' names and columns: the one place that
// decides, by the file's name.
#include <string_view>

namespace velt::tools {

// True for the master file and its sorted copies (WIRDAT, WIRDAT-U ...
// WIRDAT-P), in any folder.
bool IsRecordFile(std::string_view path);

}  // namespace velt::tools
