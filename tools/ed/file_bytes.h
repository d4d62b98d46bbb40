#pragma once
// The bytes of a file as read, in a buffer that is not zero-filled first,
// since the read fills it, and that starts on a page, where the kernel
// copies into it fastest.  Move-only: a file of many megabytes is never
// copied by accident.
#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

namespace velt::ed {

class FileBytes {
 public:
  FileBytes() = default;
  // Room for `capacity` bytes, none of them filled yet.
  explicit FileBytes(std::size_t capacity);
  static FileBytes Copy(std::string_view bytes);

  std::string_view view() const { return {data_.get(), size_}; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }

  // Where the next bytes go, and how many of them came.
  char* unfilled() { return data_.get() + size_; }
  void Filled(std::size_t count) { size_ += count; }
  // More room, the bytes so far kept.
  void Grow(std::size_t capacity);

 private:
  static constexpr std::align_val_t kPage{4096};
  struct Free {
    void operator()(char* p) const { ::operator delete[](p, kPage); }
  };
  std::unique_ptr<char[], Free> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace velt::ed
