/*
 * Data goes to a temporary file beside the target, so that a rename within one folder swaps the
 * finished file in. Opening leaves the descriptor in fd_ and the path in temp_; the caller writes
 * through the descriptor and then commits. Failures after creation, the destructor and a repeated
 * open go through abandon, which acts only on what those two members still hold.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velt::tools {

namespace {

mode_t current_umask() {
  // umask tells the old mask only in exchange for a new one, so zero goes in and the old value is
  // put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The file that a write to `path` should replace: the path itself, or the
// file a symbolic link points to.
std::string resolve_target(const std::string& path) {
  struct stat link_info {};
  if (::lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void sync_folder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string errno_text(const std::string& what, int err) {
  return what + ": " + std::strerror(err);
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      target_(std::move(other.target_)),
      temp_(std::exchange(other.temp_, std::string())) {}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  if (this != &other) {
    abandon();
    fd_ = std::exchange(other.fd_, -1);
    target_ = std::move(other.target_);
    // A moved-from string may keep its text, and the other object would then unlink this one's
    // file; the exchange leaves it empty.
    temp_ = std::exchange(other.temp_, std::string());
  }
  return *this;
}

AtomicFile::~AtomicFile() { abandon(); }

bool AtomicFile::open(const std::string& target, mode_t new_mode, std::string& error) {
  abandon();
  target_ = resolve_target(target);
  std::string pattern = folder_of(target_) + "/." + base_of(target_) + ".XXXXXX";
  // mkostemp overwrites the six X's in place, so the pattern becomes the real path.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errno_text("cannot create a temporary file beside " + target, errno);
    return false;
  }
  fd_ = fd;
  temp_ = pattern;
  struct stat old {};
  // fchmod ignores the umask, so a new file has it applied here: 0666 under umask 022 gives 0644.
  const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777)
                                                         : (new_mode & ~current_umask());
  if (::fchmod(fd_, mode) != 0) {
    error = errno_text("cannot set the permissions of " + temp_, errno);
    abandon();
    return false;
  }
  return true;
}

bool AtomicFile::commit(bool sync, std::string& error) {
  if (fd_ < 0) {
    error = "no temporary file to commit";
    return false;
  }
  if (sync && ::fsync(fd_) != 0) {
    error = errno_text("cannot flush " + temp_, errno);
    abandon();
    return false;
  }
  // fd_ is emptied first so that abandon cannot close the number twice. Closing before the rename
  // lets a late write error leave the target untouched.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) {
    error = errno_text("cannot write " + target_, errno);
    abandon();
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    error = errno_text("cannot replace " + target_, errno);
    abandon();
    return false;
  }
  // With the name cleared, a later abandon has nothing to unlink.
  temp_.clear();
  // The file is in place now; flushing the folder entry only hastens what
  // the system does anyway, so its failure is not the copy's.
  if (sync) sync_folder(folder_of(target_));
  return true;
}

void AtomicFile::abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

}  // namespace velt::tools
