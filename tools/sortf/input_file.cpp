#include "input_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_checks.h"

namespace velt::sortf {

namespace {

std::string failure(const std::string& what, int err) { return what + ": " + std::strerror(err); }

}  // namespace

InputFile::~InputFile() {
  if (mapping_ != nullptr) ::munmap(mapping_, size_);
}

bool InputFile::open(const std::string& path, std::string& error) {
  struct stat info {};
  std::string why;
  const int fd = tools::open_regular_file(path, info, why);
  if (fd < 0) {
    error = "cannot open " + path + ": " + why;
    return false;
  }
  bool ok = true;
  if (info.st_size > 0) {
    size_ = static_cast<std::size_t>(info.st_size);
    void* map = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map != MAP_FAILED) {
      mapping_ = map;
      data_ = static_cast<const char*>(map);
    } else {
      size_ = 0;
      ok = read_all(fd, path, error);
    }
  }
  ::close(fd);
  return ok;
}

bool InputFile::read_all(int fd, const std::string& path, std::string& error) {
  char block[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = failure("cannot read " + path, errno);
      return false;
    }
    copy_.append(block, static_cast<std::size_t>(got));
  }
  data_ = copy_.data();
  size_ = copy_.size();
  return true;
}

}  // namespace velt::sortf
