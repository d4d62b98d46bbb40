/*
 * Owns a buffer for a file's bytes and, optionally, the descriptor they came from. The capacity
 * chooses heap or mapping, and `mapped_` remembers which, so that the destructor gives the room
 * back the same way. The descriptor is owned too, and is closed on replacement, on a size mismatch
 * or at the end.
 */
#include "file_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "common/files/huge_page_room.h"

namespace velt::ed {

namespace {

constexpr std::align_val_t kRoomAlignment{4096};
using tools::kHugePageBytes;
// Below this the room comes from the heap, as any other.
constexpr std::size_t kMappedFromBytes = 16 * kHugePageBytes;

}  // namespace

FileBytes::FileBytes(std::size_t capacity) : capacity_(capacity) {
  if (capacity < kMappedFromBytes) {
    data_ = static_cast<char*>(::operator new[](std::max<std::size_t>(capacity, 1), kRoomAlignment));
    return;
  }
  // Rounded up to whole huge pages: with 2 MiB pages, 33 MiB becomes 34. `capacity_` stays at the
  // 33 asked for.
  const std::size_t length = (capacity + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  data_ = static_cast<char*>(tools::MapOnHugePage(length));
  mapped_ = length;
  ::madvise(data_, length, MADV_HUGEPAGE);  // only advice: without it the pages are small
}

FileBytes::~FileBytes() {
  ForgetOrigin();
  if (data_ == nullptr) return;
  if (mapped_ != 0) {
    ::munmap(data_, mapped_);
  } else {
    ::operator delete[](data_, kRoomAlignment);
  }
}

FileBytes FileBytes::Copy(std::string_view bytes) {
  FileBytes copy(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy.unfilled());
  copy.Filled(bytes.size());
  return copy;
}

void FileBytes::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  FileBytes larger(capacity);
  std::copy_n(data_, size_, larger.unfilled());
  larger.Filled(size_);
  // The move assignment swaps every member, so the origin goes into `larger` first to come back
  // with it. Otherwise `larger` would leave with the descriptor and close it, along with freeing
  // the old room.
  std::swap(larger.origin_, origin_);
  std::swap(larger.originAsRead_, originAsRead_);
  *this = std::move(larger);
}

void FileBytes::KeepOrigin(int fd, const struct stat& asRead) {
  ForgetOrigin();
  origin_ = fd;
  originAsRead_ = asRead;
  if (static_cast<std::size_t>(asRead.st_size) != size_) ForgetOrigin();
}

// The change time is compared as well because a program can set the modification time back after
// writing.
int FileBytes::UnchangedOrigin() const {
  const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
  struct stat now {};
  if (origin_ < 0 || ::fstat(origin_, &now) != 0) return -1;
  const struct stat& read = originAsRead_;
  const bool unchanged = now.st_dev == read.st_dev && now.st_ino == read.st_ino && now.st_size == read.st_size &&
                         same(now.st_mtim, read.st_mtim) && same(now.st_ctim, read.st_ctim);
  return unchanged ? origin_ : -1;
}

void FileBytes::ForgetOrigin() {
  if (origin_ >= 0) ::close(origin_);
  origin_ = -1;
}

}  // namespace velt::ed
