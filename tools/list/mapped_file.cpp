#include "mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "vanished_pages.h"

namespace velt::list {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      watch_(std::exchange(other.watch_, -1)),
      error_(std::move(other.error_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    watch_ = std::exchange(other.watch_, -1);
    error_ = std::move(other.error_);
  }
  return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Unmap() {
  UnwatchMapping(watch_);
  watch_ = -1;
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

void MappedFile::Release() {
  Unmap();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

// Maps fd_ at its present size; an error leaves nothing mapped.
void MappedFile::Map() {
  struct stat st {};
  if (fstat(fd_, &st) != 0) {
    error_ = std::strerror(errno);
    return;
  }
  if (st.st_size == 0) return;
  const auto size = static_cast<std::size_t>(st.st_size);
  void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd_, 0);
  if (p == MAP_FAILED) {
    error_ = std::strerror(errno);
    return;
  }
  watch_ = WatchMapping(p, size);
  if (watch_ < 0) {
    munmap(p, size);
    error_ = "Too many files mapped at once";
    return;
  }
  data_ = static_cast<const char*>(p);
  size_ = size;
}

MappedFile MappedFile::Open(const std::string& path) {
  MappedFile f;
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  f.fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f.fd_ < 0) {
    f.error_ = std::strerror(errno);
    return f;
  }
  struct stat st {};
  if (fstat(f.fd_, &st) != 0) {
    f.error_ = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    f.error_ = std::strerror(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    // A device or pipe may never end; only plain files are shown.
    f.error_ = "Not a regular file";
  } else {
    f.Map();
  }
  if (!f.ok()) f.Release();
  return f;
}

void MappedFile::Forget(std::size_t from, std::size_t to) const {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  to = std::min(to, size_);
  from = (from + page - 1) / page * page;
  to = to / page * page;
  if (data_ != nullptr && from < to) madvise(const_cast<char*>(data_) + from, to - from, MADV_DONTNEED);
}

bool MappedFile::Changed() const {
  if (fd_ < 0) return false;
  if (PagesVanished(watch_)) return true;
  struct stat st {};
  return fstat(fd_, &st) != 0 || static_cast<std::size_t>(st.st_size) != size_;
}

void MappedFile::Remap() {
  if (fd_ < 0) return;
  Unmap();
  Map();
  if (!ok()) Release();
}

bool MappedFile::Cut() const { return PagesVanished(watch_); }

// A file that could not be opened is another file once one is there.
MappedFile::AtPath MappedFile::WhatIsAt(const std::string& path) const {
  struct stat there {};
  if (stat(path.c_str(), &there) != 0) return AtPath::kNothing;
  struct stat mine {};
  if (fd_ < 0 || fstat(fd_, &mine) != 0) return AtPath::kAnotherFile;
  return there.st_dev == mine.st_dev && there.st_ino == mine.st_ino ? AtPath::kThisFile : AtPath::kAnotherFile;
}

}  // namespace velt::list
