#pragma once
// The text of a session ended from outside with unsaved changes: it goes
// to a file of its own, NAME.save beside the file, never over another file,
// so that no edit is lost when the terminal goes away or a signal comes.
// Where the file's folder refuses it, the copy goes elsewhere, and only
// when every place refuses is the text lost.
#include <sys/types.h>

#include <string>

#include "base/status.h"
#include "text_buffer.h"

namespace velt::ed {

// The name of the first emergency copy of `path`: NAME.save beside it.
std::string EmergencyCopyOf(const std::string& path);

// The folders tried after the file's own, in this order; an empty one is
// passed over, and so is one tried already.
struct RescueFolders {
  std::string home;      // $HOME
  std::string userHome;  // the home folder the user database gives the user running ed
  std::string temp;      // $TMPDIR or /tmp: others may read there, so the copy is the user's alone (0600)
};

// The home folder of the user running ed, from the user database; empty
// when it has none.
std::string UserDatabaseHome();

// Writes the whole text, flushed to the disk, to NAME.save beside `path`
// (NAME.save.1, .2, ... when that is taken) with permission bits `mode`;
// when that fails, to the same name in each of `elsewhere` in turn.  Gives
// the path written, or every place's reason why the text went nowhere.
Result<std::string> SaveEmergencyCopy(const std::string& path, const TextBuffer& text, mode_t mode,
                                      const RescueFolders& elsewhere);

}  // namespace velt::ed
