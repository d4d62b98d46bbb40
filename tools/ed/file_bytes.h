#pragma once
// The bytes of a file as read, in a buffer that is not zero-filled first,
// since the read fills it, and that starts on a page, where the kernel
// copies into it fastest; a big one is in huge pages where the system gives
// them (a page fault for 2 MiB instead of 4 KiB).  Move-only: a file of
// many megabytes is never copied by accident.
#include <cstddef>
#include <string_view>
#include <utility>

namespace velt::ed {

class FileBytes {
 public:
  FileBytes() = default;
  // Room for `capacity` bytes, none of them filled yet.
  explicit FileBytes(std::size_t capacity);
  FileBytes(FileBytes&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)),
        mapped_(std::exchange(other.mapped_, 0)) {}
  FileBytes& operator=(FileBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
    return *this;
  }
  ~FileBytes();
  static FileBytes Copy(std::string_view bytes);

  std::string_view view() const { return {data_, size_}; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }

  // Where the next bytes go, and how many of them came.
  char* unfilled() { return data_ + size_; }
  void Filled(std::size_t count) { size_ += count; }
  // More room, the bytes so far kept.
  void Grow(std::size_t capacity);

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t mapped_ = 0;  // the length of the mapping, when the room is one
};

}  // namespace velt::ed
