#pragma once
// The text of a session ended from outside with unsaved changes: it goes
// to a file of its own, NAME.save beside the file, never over another file,
// so that no edit is lost when the terminal goes away or a signal comes.
#include <sys/types.h>

#include <string>

#include "base/status.h"
#include "text_buffer.h"

namespace velt::ed {

// The name of the first emergency copy of `path`: NAME.save beside it.
std::string EmergencyCopyOf(const std::string& path);

// Writes the whole text to NAME.save beside `path` (NAME.save.1, .2, ...
// when that is taken) with permission bits `mode`, flushed to the disk;
// when that fails, to the same name in `home` (when it is not empty).
// Gives the path written, or why the text could be written nowhere.
Result<std::string> SaveEmergencyCopy(const std::string& path, const TextBuffer& text, mode_t mode,
                                      const std::string& home);

}  // namespace velt::ed
