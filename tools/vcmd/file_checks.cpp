/*
 * Tests files before they are read or replaced. Failures come back as values, with the reason as
 * text where a file was to be opened.
 */
#include "file_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velt::tools {

namespace {

constexpr const char* kNotRegular = "not a regular file";

}  // namespace

bool write_protected(const std::string& path) {
  struct stat info {};
  // A path that cannot be examined, such as a file not yet made, counts as unprotected.
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

int open_regular_file(const std::string& path, struct stat& info, std::string& why) {
  if (::stat(path.c_str(), &info) != 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (S_ISDIR(info.st_mode)) {
    why = std::strerror(EISDIR);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    why = kNotRegular;
    return -1;
  }
  // Not blocking, in case the name was changed to a pipe since the stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  // The name may lead to another file by now, so the type is checked again on the descriptor, and
  // info ends up describing the file really opened.
  const bool checked = ::fstat(fd, &info) == 0;
  if (!checked || !S_ISREG(info.st_mode)) {
    // The reason is taken before close, which may change errno.
    why = checked ? kNotRegular : std::strerror(errno);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace velt::tools
