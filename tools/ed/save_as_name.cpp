/*
 * Judges a typed name by looking at the file system without changing it. The name itself is tried
 * first, then the folder it would go in, and the first problem found becomes the message.
 */
#include "save_as_name.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/files/path_parts.h"

namespace velt::ed {

namespace {

// Whether `folder` is there and is a folder, or why not.
Status CheckFolder(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Status::Failed("there is no folder " + folder, 0);
    return Status::FromErrno("cannot look at the folder " + folder);
  }
  if (!S_ISDIR(info.st_mode)) return Status::Failed(folder + " is not a folder", 0);
  return {};
}

}  // namespace

Status CheckSaveAsName(const std::string& name) {
  if (name.empty()) return Status::Failed("a file needs a name", 0);
  struct stat info {};
  // A failed look is no error yet: a new file is expected to be missing.
  const bool there = ::stat(name.c_str(), &info) == 0;
  if (there && S_ISDIR(info.st_mode)) return Status::Failed(name + " is a folder", 0);
  if (name.back() == '/') {
    // Turns "a/b//" into "a/b"; for slashes alone, npos + 1 wraps to 0 and leaves an empty string,
    // hence the "/" below.
    const std::string folder = name.substr(0, name.find_last_not_of('/') + 1);
    if (const Status folderOk = CheckFolder(folder.empty() ? "/" : folder); !folderOk.ok()) return folderOk;
    return Status::Failed(name + " names a folder, not a file", 0);
  }
  return CheckFolder(tools::FolderOf(name));
}

}  // namespace velt::ed
