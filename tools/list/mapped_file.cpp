#include "list/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace velt::list {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      error_(std::move(other.error_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    error_ = std::move(other.error_);
  }
  return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

MappedFile MappedFile::Open(const std::string& path) {
  MappedFile f;
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    f.error_ = std::strerror(errno);
    return f;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    f.error_ = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    f.error_ = std::strerror(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    // A device or pipe may never end; only plain files are shown.
    f.error_ = "Not a regular file";
  } else if (st.st_size > 0) {
    void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED) {
      f.error_ = std::strerror(errno);
    } else {
      f.data_ = static_cast<const char*>(p);
      f.size_ = static_cast<std::size_t>(st.st_size);
    }
  }
  close(fd);
  return f;
}

}  // namespace velt::list
