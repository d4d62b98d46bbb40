#pragma once
// Reading the file whole, and saving it so that it is never lost: the new
// text goes to a temporary file in the same folder, is flushed to the disk
// and only then renamed over the old file.
#include <string>

#include "text_buffer.h"

namespace velt::ed {

struct LoadResult {
  bool ok = false;
  bool existed = false;  // false: the file is new and starts empty
  std::string bytes;
  std::string error;     // why it cannot be opened, when !ok
};

LoadResult ReadTextFile(const std::string& path);

// Returns "" when saved, else why not; then the old file is as it was.
std::string SaveAtomically(const std::string& path, const TextBuffer& text);

// Writes the text to a new file in `folder` for the spooler; its name comes
// back in `path`.  Returns "" or why it failed (then nothing is left behind).
std::string WriteSnapshot(const TextBuffer& text, const std::string& folder, std::string& path);

// The folder part of a path ("." when it has none) and the name part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace velt::ed
