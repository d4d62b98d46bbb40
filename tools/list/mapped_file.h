#pragma once
// A file's bytes, mapped read-only: a file of many megabytes costs no copy
// and no read until its pages are shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace velt::list {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();

  // Maps `path`; on failure the result holds the reason ("Permission denied").
  static MappedFile Open(const std::string& path);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::string_view bytes() const { return {data_, size_}; }

 private:
  void Release();

  const char* data_ = nullptr;
  std::size_t size_ = 0;
  std::string error_;
};

}  // namespace velt::list
