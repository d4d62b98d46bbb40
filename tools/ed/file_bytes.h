#pragma once
// The bytes of a file as read, in a buffer that is not zero-filled first,
// since the read fills it, and that starts on a page, where the kernel
// copies into it fastest; a big one is in huge pages where the system gives
// them (a page fault for 2 MiB instead of 4 KiB).  Move-only: a file of
// many megabytes is never copied by accident.
//
// The file they were read from may be kept open beside them, with how it
// stood once read: while it still stands so, its bytes are these, and a
// save copies them file to file in the kernel, as cp does, which for
// hundreds of megabytes is steadier and faster than writing them from here.
#include <sys/stat.h>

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
        mapped_(std::exchange(other.mapped_, 0)),
        origin_(std::exchange(other.origin_, -1)),
        originAsRead_(other.originAsRead_) {}
  FileBytes& operator=(FileBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
    std::swap(origin_, other.origin_);
    std::swap(originAsRead_, other.originAsRead_);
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

  // Takes `fd`, open for reading on the file the bytes were read from,
  // which stood as `asRead` once they were; one that does not hold as many
  // bytes is closed at once.
  void KeepOrigin(int fd, const struct stat& asRead);
  // That file, while it is still the one it was and unchanged by its size
  // and times; else -1.
  int UnchangedOrigin() const;
  void ForgetOrigin();

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t mapped_ = 0;  // the length of the mapping, when the room is one
  int origin_ = -1;
  struct stat originAsRead_ {};
};

}  // namespace velt::ed
