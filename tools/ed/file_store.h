#pragma once
// Reading the file whole, and saving it so that it is never lost: the new
// text goes to a temporary file in the same folder, is flushed to the disk
// and only then renamed over the old file.
#include <string>

#include "file_bytes.h"
#include "platform/status.h"
#include "text_buffer.h"

namespace velt::ed {

struct LoadedFile {
  bool existed = false;  // false: the file is new and starts empty
  FileBytes bytes{};
};

// The file's bytes, or why it cannot be edited.
Result<LoadedFile> ReadTextFile(const std::string& path);

// Saves the text over the file; when it fails, the old file is as it was.
// A replaced file keeps its mode, owner and group; a link stays a link.
Status SaveAtomically(const std::string& path, const TextBuffer& text);

// Writes the text to a new file in `folder` for the spooler, and gives its
// name; when it fails, nothing is left behind.
Result<std::string> WriteSnapshot(const TextBuffer& text, const std::string& folder);

}  // namespace velt::ed
