#include "file_bytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace velt::ed {

namespace {

constexpr std::align_val_t kRoomAlignment{4096};
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Below this the room comes from the heap, as any other.
constexpr std::size_t kMappedFromBytes = 16 * kHugePageBytes;

}  // namespace

FileBytes::FileBytes(std::size_t capacity) : capacity_(capacity) {
  if (capacity < kMappedFromBytes) {
    data_ = static_cast<char*>(::operator new[](std::max<std::size_t>(capacity, 1), kRoomAlignment));
    return;
  }
  // A huge page needs an address that is a multiple of its size.
  const std::size_t length = (capacity + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* p = ::mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  if (aligned > start) ::munmap(p, aligned - start);
  ::munmap(reinterpret_cast<void*>(aligned + length), start + kHugePageBytes - aligned);
  data_ = reinterpret_cast<char*>(aligned);
  mapped_ = length;
  ::madvise(data_, length, MADV_HUGEPAGE);  // only advice: without it the pages are small
}

FileBytes::~FileBytes() {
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
  *this = std::move(larger);
}

}  // namespace velt::ed
