#pragma once
// From a file name to an editing session: the file is read, and a file
// that cannot be read is reported on the screen rather than edited.
#include <string>

#include "editor.h"
#include "platform/status.h"

namespace velt::ed {

// Edits the file until the user leaves; fails, with the reason, when the
// file could not be opened.  A session ended from outside (EndedFromOutside)
// with unsaved changes puts the text in NAME.save first, and the exception
// passed on names where it went.
Status RunEditor(EditorIo io, const std::string& path);

}  // namespace velt::ed
