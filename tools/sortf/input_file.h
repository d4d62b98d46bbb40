// sortf's input: a regular file, mapped (or read whole where it cannot be
// mapped). Anything else is refused: a pipe would block the open, a device
// might never end.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "base/status.h"

namespace velt::sortf {

class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  Status open(const std::string& path);
  std::string_view bytes() const { return {data_, size_}; }
  // Lets the bytes go; bytes() is empty after it.
  void close();
  // The file's permission bits, which a new output gets.
  mode_t mode() const { return mode_; }

 private:
  Status ReadAll(int fd, const std::string& path);

  const char* data_ = nullptr;
  std::size_t size_ = 0;
  mode_t mode_ = 0600;
  void* mapping_ = nullptr;
  std::string copy_;
};

}  // namespace velt::sortf
