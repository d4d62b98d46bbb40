#include "emergency_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/atomic_file.h"
#include "common/file_size_limit.h"
#include "common/path_parts.h"
#include "file_store.h"

namespace velt::ed {

namespace {

constexpr int kMostCopies = 1000;

// Writes the text to the new file `name`, which must not exist yet; on a
// failure nothing is left of it.
Status WriteNewFile(const std::string& name, const TextBuffer& text, mode_t mode) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Status::FromErrno("cannot create " + name);
  // The file's own bits, whatever the umask would make of them.
  Status written = ::fchmod(fd, mode) == 0 ? Status() : Status::FromErrno("cannot set the permissions of " + name);
  if (written.ok()) written = WriteText(fd, text);
  if (written.ok() && ::fsync(fd) != 0) written = Status::FromErrno("flushing to the disk failed");
  if (::close(fd) != 0 && written.ok()) written = Status::FromErrno("writing failed");
  if (!written.ok()) {
    ::unlink(name.c_str());
    return written;
  }
  tools::FlushFolderEntry(tools::FolderOf(name));
  return {};
}

// NAME.save, else the first of NAME.save.1, .2, ... that does not exist.
Result<std::string> WriteFirstFree(const std::string& first, const TextBuffer& text, mode_t mode) {
  for (int n = 0; n < kMostCopies; ++n) {
    const std::string name = n == 0 ? first : first + "." + std::to_string(n);
    const Status written = WriteNewFile(name, text, mode);
    if (written.ok()) return name;
    if (written.err() != EEXIST) return written;
  }
  return Status::Failed("every name from " + first + " to " + first + "." + std::to_string(kMostCopies - 1) +
                            " is taken",
                        0);
}

}  // namespace

std::string EmergencyCopyOf(const std::string& path) { return path + ".save"; }

Result<std::string> SaveEmergencyCopy(const std::string& path, const TextBuffer& text, mode_t mode,
                                      const std::string& home) {
  const tools::FileSizeLimitFails sizeLimitFails;
  const Result<std::string> beside = WriteFirstFree(EmergencyCopyOf(path), text, mode);
  if (beside.ok() || home.empty()) return beside;
  const Result<std::string> inHome = WriteFirstFree(EmergencyCopyOf(home + "/" + tools::NameOf(path)), text, mode);
  if (inHome.ok()) return inHome;
  return Status::Failed(beside.status().Text() + "; " + inHome.status().what(), inHome.status().err());
}

}  // namespace velt::ed
