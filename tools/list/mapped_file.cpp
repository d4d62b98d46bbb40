/*
 * Holds a read-only mapping of a regular file together with its open descriptor and a watch on the
 * mapped pages. Opening and remapping share one mapping step, which sets the address and size only
 * once the watch is in place. An empty file has no mapping but stays open, so that its growth is
 * noticed.
 */
#include "mapped_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

#include "vanished_pages.h"

namespace velt::list {

namespace {

constexpr const char* kCannotRead = "cannot be read";

}  // namespace

MappedFile::MappedFile(MappedFile&& other) noexcept
    : file_(std::move(other.file_)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      watch_(std::exchange(other.watch_, -1)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // What this object held goes first, or its mapping would leak.
    Release();
    file_ = std::move(other.file_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    watch_ = std::exchange(other.watch_, -1);
  }
  return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Unmap() {
  // The watch ends before the addresses are freed, since a later mapping may be given the same
  // ones.
  UnwatchMapping(watch_);
  watch_ = -1;
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

void MappedFile::Release() {
  Unmap();
  file_ = tools::RegularFile();
}

// Maps the file at its present size; an error leaves nothing mapped.
Status MappedFile::Map() {
  struct stat st {};
  if (fstat(file_.fd(), &st) != 0) return Status::FromErrno(kCannotRead);
  // mmap refuses a length of zero, so an empty file succeeds with data_ null and size_ 0.
  if (st.st_size == 0) return {};
  const auto size = static_cast<std::size_t>(st.st_size);
  void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file_.fd(), 0);
  if (p == MAP_FAILED) return Status::FromErrno(kCannotRead);
  watch_ = WatchMapping(p, size);
  if (watch_ < 0) {
    munmap(p, size);
    return Status::Failed(std::string(kCannotRead) + ": Too many files mapped at once", 0);
  }
  data_ = static_cast<const char*>(p);
  size_ = size;
  return {};
}

Result<MappedFile> MappedFile::Open(const std::string& path) {
  Result<tools::RegularFile> opened = tools::OpenRegularFile(path, kCannotRead);
  // A device or pipe may never end; only plain files are shown.
  if (!opened.ok() && opened.status().err() == 0)
    return Status::Failed(std::string(kCannotRead) + ": Not a regular file", 0);
  if (!opened.ok()) return opened.status();
  MappedFile f;
  f.file_ = std::move(opened.value());
  if (Status mapped = f.Map(); !mapped.ok()) return mapped;
  return f;
}

void MappedFile::Forget(std::size_t from, std::size_t to) const {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  to = std::min(to, size_);
  // Rounded inwards, so that bytes outside the range keep their pages: with pages of 4096 bytes,
  // [1, 10000) lets go of [4096, 8192).
  from = (from + page - 1) / page * page;
  to = to / page * page;
  if (data_ != nullptr && from < to) madvise(const_cast<char*>(data_) + from, to - from, MADV_DONTNEED);
}

bool MappedFile::Changed() const {
  if (file_.fd() < 0) return false;
  // Asked before the size, since a file cut and grown back to its old size would look unchanged.
  if (PagesVanished(watch_)) return true;
  struct stat st {};
  return fstat(file_.fd(), &st) != 0 || static_cast<std::size_t>(st.st_size) != size_;
}

Status MappedFile::Remap() {
  if (file_.fd() < 0) return {};
  Unmap();
  Status mapped = Map();
  // With the file closed, Changed() answers false and another Remap() does nothing, so the failure
  // is reported once.
  if (!mapped.ok()) Release();
  return mapped;
}

bool MappedFile::Cut() const { return PagesVanished(watch_); }

// A file that could not be opened is another file once one is there.
MappedFile::AtPath MappedFile::WhatIsAt(const std::string& path) const {
  struct stat there {};
  if (stat(path.c_str(), &there) != 0) return AtPath::Nothing;
  struct stat mine {};
  if (file_.fd() < 0 || fstat(file_.fd(), &mine) != 0) return AtPath::AnotherFile;
  // An inode number is unique only within its device, so both must agree.
  return there.st_dev == mine.st_dev && there.st_ino == mine.st_ino ? AtPath::ThisFile : AtPath::AnotherFile;
}

}  // namespace velt::list
