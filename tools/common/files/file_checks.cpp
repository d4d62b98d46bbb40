/*
 * Judges paths by what stat says of them, so symbolic links are followed, and hands out a regular
 * file as a descriptor that its object owns and closes.
 */
#include "common/files/file_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace velt::tools {

RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), info_(other.info_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far would leak if it were overwritten. The source is left with -1, so
    // its destructor closes nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    info_ = other.info_;
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

Result<RegularFile> OpenRegularFile(const std::string& path, const std::string& what) {
  const Status notRegular = Status::Failed(what + ": " + std::string(kNotRegular), 0);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Status::FromErrno(what);
  if (S_ISDIR(info.st_mode)) return Status::Failed(what, EISDIR);
  if (!S_ISREG(info.st_mode)) return notRegular;
  // Not blocking, in case the name was changed to a pipe since the stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Status::FromErrno(what);
  // Asked of the descriptor, so the answer and the info returned belong to the file really opened.
  const bool checked = ::fstat(fd, &info) == 0;
  if (!checked || !S_ISREG(info.st_mode)) {
    // Built before the close, which may change errno.
    const Status failed = checked ? notRegular : Status::FromErrno(what);
    ::close(fd);
    return failed;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return RegularFile(fd, info);
}

bool WriteProtected(const std::string& path) {
  struct stat info {};
  // A missing file counts as not protected.
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // Inode numbers are unique only within a device, so both must agree. A path that cannot be
  // examined equals none, not even itself.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace velt::tools
