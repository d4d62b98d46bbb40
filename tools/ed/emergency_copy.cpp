/*
 * Saves a text under a name nobody holds yet, going from place to place until one takes it.
 * SaveEmergencyCopy tries the file's own folder, then the rescue folders; at each, WriteFirstFree
 * hands WriteNewFile to TakeFirstFree as the attempt to make for a name. The first success ends
 * the search, while failures gather their reasons for the final error.
 */
#include "emergency_copy.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "common/files/atomic_file.h"
#include "common/files/file_size_limit.h"
#include "common/files/path_parts.h"
#include "file_store.h"
#include "first_free_name.h"

namespace velt::ed {

namespace {

// Writes the text to the new file `name`, which must not exist yet; on a
// failure nothing is left of it, and the reason names it.
Status WriteNewFile(const std::string& name, const TextBuffer& text, mode_t mode) {
  // O_EXCL makes the open fail on a name already there, even a dangling link, so the unlink below
  // can only remove a file made here. Until fchmod, 0600 keeps other users out.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Status::FromErrno("cannot create " + name);
  // The file's own bits, whatever the umask would make of them.
  Status written = ::fchmod(fd, mode) == 0 ? Status() : Status::FromErrno("cannot set the permissions of " + name);
  if (written.ok()) {
    if (const Status textWritten = WriteText(fd, text); !textWritten.ok())
      written = Status::Failed("cannot write " + name, textWritten.err());
  }
  // Each step runs only while all before it went well, so the first reason is the one reported;
  // the close runs in either case.
  if (written.ok() && ::fsync(fd) != 0) written = Status::FromErrno("cannot flush " + name);
  if (::close(fd) != 0 && written.ok()) written = Status::FromErrno("cannot write " + name);
  if (!written.ok()) {
    ::unlink(name.c_str());
    return written;
  }
  tools::FlushFolderEntry(tools::FolderOf(name));
  return {};
}

Result<std::string> WriteFirstFree(const std::string& first, const TextBuffer& text, mode_t mode) {
  return TakeFirstFree(first, [&](const std::string& name) { return WriteNewFile(name, text, mode); });
}

}  // namespace

std::string EmergencyCopyOf(const std::string& path) { return path + ".save"; }

std::string UserDatabaseHome() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

Result<std::string> SaveEmergencyCopy(const std::string& path, const TextBuffer& text, mode_t mode,
                                      const RescueFolders& elsewhere) {
  const tools::FileSizeLimitFails sizeLimitFails;
  const Result<std::string> beside = WriteFirstFree(EmergencyCopyOf(path), text, mode);
  if (beside.ok()) return beside;
  std::string reasons = beside.status().Text();
  const std::array<std::pair<const std::string*, mode_t>, 3> places{
      {{&elsewhere.home, mode}, {&elsewhere.userHome, mode}, {&elsewhere.temp, 0600}}};
  // Folders are compared as text. For /home/u/a.txt with both homes /home/u, the two are passed
  // over and /tmp is next, giving /tmp/a.txt.save.
  std::vector<std::string> tried{tools::FolderOf(path)};
  for (const auto& [folder, placeMode] : places) {
    if (folder->empty() || std::find(tried.begin(), tried.end(), *folder) != tried.end()) continue;
    tried.push_back(*folder);
    const std::string first = EmergencyCopyOf(*folder + "/" + tools::NameOf(path));
    const Result<std::string> copy = WriteFirstFree(first, text, placeMode);
    if (copy.ok()) return copy;
    reasons += "; " + copy.status().Text();
  }
  // Several causes are joined here, so no single errno is given.
  return Status::Failed(reasons, 0);
}

}  // namespace velt::ed
