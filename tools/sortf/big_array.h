// An array of hundreds of megabytes of plain records: anonymous memory in
// huge pages where the system gives them (one page fault for 2 MiB instead
// of 512), grown by moving its pages rather than copying its records.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace velt::sortf {

template <typename T>
class BigArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  BigArray() = default;
  explicit BigArray(std::size_t capacity) { reserve(capacity == 0 ? 1 : capacity); }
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

  // The next element, left for the caller to fill.
  T& append() {
    if (size_ == capacity_) reserve(capacity_ + capacity_ / 2 + 1024);
    return data_[size_++];
  }

 private:
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;

  static std::size_t bytes(std::size_t count) { return (count * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage; }

  void reserve(std::size_t capacity) {
    void* p = data_ == nullptr
                  ? ::mmap(nullptr, bytes(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                  : ::mremap(data_, bytes(capacity_), bytes(capacity), MREMAP_MAYMOVE);
    if (p == MAP_FAILED) throw std::bad_alloc();
    ::madvise(p, bytes(capacity), MADV_HUGEPAGE);  // only advice: without it the pages are small
    data_ = static_cast<T*>(p);
    capacity_ = bytes(capacity) / sizeof(T);
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace velt::sortf
