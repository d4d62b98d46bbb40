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
// far as its size and times tell, so that another program's change shows.
// The modification time alone does not: a program may set it back (touch
// -d, rsync -t, cp -p, tar), but not the status change time, which the
// system moves on every write, and on chmod and touch too.
struct DiskState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};  // the status change time
  mode_t mode = 0;     // the permission bits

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

struct SavePlan {
  SaveWay way = SaveWay::Replace;
  // InPlaceLinked: the file the old text goes to, beside the file, a name
  // that is not there yet: NAME.bak, else NAME.bak.1, .2, ...
  std::string oldTextCopy{};
  mode_t newMode = 0666;  // Replace, when there is no file yet: its mode, less the umask
};

// How the text can be saved over `path`, or why it cannot.
Result<SavePlan> PlanSave(const std::string& path);

// A save that failed: why, and how it left the file on the disk.
struct SaveFailure {
  std::string reason;
  std::string left;
  // The file, or the name its old text was to go to, is not as the user
  // last saw it: nothing is written, and the user is to be asked again.
  bool askAgain = false;
};

// Saves the text over the file the planned way, provided that the file is
// still as `agreed` right before its bytes are written; a replaced file
// keeps its mode, owner and group, and a link stays a link.  The copy of
// the old text gets the file's permission bits and is open to no one the
// file is closed to.
std::optional<SaveFailure> SaveFile(const std::string& path, const TextBuffer& text, const SavePlan& plan,
                                    const DiskState& agreed);

// Writes the whole text at the file's position, in few system calls.
Status WriteText(int fd, const TextBuffer& text);

// Writes the text to a new file in `folder` for the spooler, and gives its
// name; when it fails, nothing is left behind.
Result<std::string> WriteSnapshot(const TextBuffer& text, const std::string& folder);

}  // namespace velt::ed
