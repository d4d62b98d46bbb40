#pragma once
// A file that replaces its target only when it is complete: the data go to a
// temporary file in the target's folder, which is renamed over the target on
// commit and removed on every other way out.  COPY, sortf and ed's save all
// write so; what differs between them is said in ReplaceRules.
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/status.h"

namespace velt::tools {

// The steps of a replacement that can fail.
enum class ReplaceStep { Create, KeepMode, Flush, Write, Rename };
inline constexpr std::size_t kReplaceSteps = 5;

// The path a failure's message names after its phrase.
enum class NamedPath { None, AsGiven, Target, Temporary };

struct StepWording {
  std::string_view phrase;
  NamedPath path = NamedPath::None;
};

// A failure's message for each step, in the order of ReplaceStep; the
// system's reason follows it.
using ReplaceWording = std::array<StepWording, kReplaceSteps>;

// Each message names the file it is about, for programs run from a command line.
inline constexpr ReplaceWording kNamingWording{{
    {"cannot create a temporary file beside ", NamedPath::AsGiven},
    {"cannot set the permissions of ", NamedPath::Temporary},
    {"cannot flush ", NamedPath::Temporary},
    {"cannot write ", NamedPath::Target},
    {"cannot replace ", NamedPath::Target},
}};

// A replaced file keeps its mode, and its owner and group as far as the
// system lets the process set them; a new one gets the rules' mode.
struct ReplaceRules {
  mode_t new_mode = 0666;  // a new file's mode, less the umask
  const ReplaceWording* wording = &kNamingWording;
};

// The file that a replacement of `path` replaces: the path itself, or the
// file a symbolic link names.  Fails when the link leads nowhere, or when
// a link on the way may not be followed (common/files/link_rule.h).
Result<std::string> FileReplacedBy(const std::string& path);

// Flushes the entries of `folder` to the disk, so that a file just made or
// renamed there is found after a crash; a failure changes nothing.
void FlushFolderEntry(const std::string& folder);

// Removes what a writer of `target` that was killed left beside it: the
// temporary files of that very target (WriterOn) whose writer ran on this
// host and runs no longer, each a regular file of this user with one link.
// Any other file, however alike its name, stays.
void RemoveStaleTemporaries(const std::string& target);

enum class Sync : bool { No, Yes };

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  ~AtomicFile();

  // Creates the temporary file for `target`, after the stale ones beside
  // it are removed.  A target that exists keeps its permissions and owner;
  // a new one gets the rules' mode.  A symbolic link is
  // followed (FileReplacedBy), so that the link stays and the file it names
  // is replaced; a link that leads nowhere is replaced itself, and one that
  // may not be followed fails the open.
  Status Open(const std::string& target, const ReplaceRules& rules = {});

  int fd() const { return fd_; }
  const std::string& target() const { return target_; }
  // The temporary file's path, empty when there is none.
  const std::string& TempPath() const { return temp_; }

  // Closes the temporary file and renames it over the target.  With
  // Sync::Yes the data, and then the folder entry, are flushed to the disk.
  Status Commit(Sync sync);

  // Removes the temporary file; the target stays as it was.
  void Abandon();

 private:
  // The step's failure, with errno as it is now; the temporary file goes.
  Status Failure(ReplaceStep step);

  int fd_ = -1;
  std::string named_;   // the target as given
  std::string target_;  // the file that is replaced
  std::string temp_;
  const ReplaceWording* wording_ = &kNamingWording;
};

}  // namespace velt::tools
