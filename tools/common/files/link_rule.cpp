#include "common/files/link_rule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "common/files/path_parts.h"

namespace velt::tools {

namespace {

// As many links one after another as the kernel follows.
constexpr int kMostLinks = 40;

// Whether the link whose status is `link`, at `path`, may be followed.
Status MayFollowLink(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0) return {};  // then following it fails anyway
  const bool othersMayWrite = (folder.st_mode & (S_ISVTX | S_IWOTH)) != 0;
  if (!othersMayWrite || link.st_uid == folder.st_uid || link.st_uid == ::geteuid()) return {};
  return Status::Failed("not following " + path + ": another user's link in a folder that others may write", 0);
}

}  // namespace

Result<std::string> FollowLinks(const std::string& path) {
  std::string at = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
    if (Status may = MayFollowLink(at, info); !may.ok()) return may;
    char to[PATH_MAX];
    const ssize_t length = ::readlink(at.c_str(), to, sizeof to);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof to) return at;
    const std::string next(to, static_cast<std::size_t>(length));
    at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
  }
  return at;
}

}  // namespace velt::tools
