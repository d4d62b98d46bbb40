#pragma once
// From a file name to an editing session: the file is read, and a file
// that cannot be read is reported on the screen rather than edited.
#include <string>

#include "editor.h"

namespace velt::ed {

// Edits the file until the user leaves.  Returns the exit status: 0, or 1
// when the file could not be opened (the reason is in `error`).
int RunEditor(EditorIo io, const std::string& path, std::string& error);

}  // namespace velt::ed
