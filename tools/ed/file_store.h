#pragma once
// Reading the file whole, and saving it so that it is never lost: the new
// text goes to a temporary file in the same folder, is flushed to the disk
// and only then renamed over the old file.  Where a rename would break the
// file's other links, or its folder takes no new file, the text is written
// over the old bytes instead, once the user has agreed.
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <optional>
#include <string>

#include "base/status.h"
#include "file_bytes.h"
#include "text_buffer.h"

namespace velt::ed {

// How the file stood on the disk: which file it was and what it held, as
// far as its size and time tell, so that another program's change shows.
struct DiskState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  mode_t mode = 0;  // the permission bits

  bool operator==(const DiskState& other) const;
};

// The state of the file `path` names (a link is followed) as it is now.
DiskState StateOf(const std::string& path);

struct LoadedFile {
  bool existed = false;  // false: the file is new and starts empty
  FileBytes bytes{};
  DiskState state{};  // as it stood when it was read
};

// The file's bytes, or why it cannot be edited.
Result<LoadedFile> ReadTextFile(const std::string& path);

// How a save writes the file.
enum class SaveWay {
  Replace,        // a new file renamed over the old: all or nothing
  InPlaceLinked,  // over the old bytes, a copy of them kept first: a rename would break its other links
  InPlaceFolder,  // over the old bytes, no copy: its folder takes no new file
};

// How the text can be saved over `path`, or why it cannot.
Result<SaveWay> PlanSave(const std::string& path);

// Where an in-place save keeps the old text: NAME.bak beside the file.
std::string OldTextCopyOf(const std::string& path);

// A save that failed: why, and how it left the file on the disk.
struct SaveFailure {
  std::string reason;
  std::string left;
};

// Saves the text over the file the planned way; a replaced file keeps its
// mode, owner and group, and a link stays a link.
std::optional<SaveFailure> SaveFile(const std::string& path, const TextBuffer& text, SaveWay way);

// Writes the whole text at the file's position, in few system calls.
Status WriteText(int fd, const TextBuffer& text);

// Writes the text to a new file in `folder` for the spooler, and gives its
// name; when it fails, nothing is left behind.
Result<std::string> WriteSnapshot(const TextBuffer& text, const std::string& folder);

}  // namespace velt::ed
