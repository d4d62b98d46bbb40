// An array of hundreds of megabytes of plain records: anonymous memory in
// huge pages where the system gives them (one page fault for 2 MiB instead
// of 512). A huge page is cleared whole when it is first touched, so only
// the elements that are surely wanted get them; the room kept beyond, for
// an estimate that falls short, is in small pages, cleared only when used.
#pragma once

#include <sys/mman.h>

#include <cstring>
#include <type_traits>
#include <utility>

#include "common/files/huge_page_room.h"

namespace velt::sortf {

template <typename T>
class BigArray {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 4096);

 public:
  BigArray() = default;
  // Room for about `expected` elements.
  explicit BigArray(std::size_t expected) { reserve(expected + expected / 16 + 1024, expected); }
  BigArray(BigArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  BigArray& operator=(BigArray&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~BigArray() {
    if (data_ != nullptr) ::munmap(data_, bytes(capacity_));
  }

  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }

  // The next element, left for the caller to fill.
  T& append() {
    if (size_ == capacity_) reserve(capacity_ + capacity_ / 2 + 1024, size_);
    return data_[size_++];
  }

  // `count` more elements, left for the caller to fill; where they start.
  T* append(std::size_t count) {
    if (size_ + count > capacity_) reserve(size_ + count, size_ + count);
    size_ += count;
    return data_ + size_ - count;
  }

 private:
  static constexpr std::size_t kHugePage = tools::kHugePageBytes;
  static constexpr std::size_t kPage = 4096;

  static std::size_t bytes(std::size_t count) { return (count * sizeof(T) + kPage - 1) / kPage * kPage; }

  // Moves the elements into room for `capacity`, of which the first
  // `wanted` are sure to be used.
  void reserve(std::size_t capacity, std::size_t wanted) {
    T* room = static_cast<T*>(tools::MapOnHugePage(bytes(capacity)));
    const std::size_t huge = wanted * sizeof(T) / kHugePage * kHugePage;
    if (huge > 0) ::madvise(room, huge, MADV_HUGEPAGE);  // only advice: without it the pages are small
    if (data_ != nullptr) {
      std::memcpy(static_cast<void*>(room), data_, size_ * sizeof(T));
      ::munmap(data_, bytes(capacity_));
    }
    data_ = room;
    capacity_ = bytes(capacity) / sizeof(T);
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace velt::sortf
