#pragma once
// The checks the tools make before they read or replace a file, so that
// COPY, sortf and ed refuse the same things.
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "base/status.h"

namespace velt::tools {

// What a file that is neither a regular file nor a folder is called in a
// failure: a pipe, a device, a socket.
inline constexpr std::string_view kNotRegular = "not a regular file";

// A regular file open for reading, closed when it goes.
class RegularFile {
 public:
  RegularFile() = default;
  RegularFile(int fd, const struct stat& info) : fd_(fd), info_(info) {}
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  ~RegularFile();

  int fd() const { return fd_; }
  const struct stat& info() const { return info_; }

 private:
  int fd_ = -1;
  struct stat info_ {};
};

// Opens `path` for reading when it is a regular file.  A pipe would block
// the open and a device might never end, so neither is opened.  The failure
// is `what` with the system's reason: EISDIR for a folder, no errno (and
// kNotRegular in the text) for anything else that is not a regular file.
Result<RegularFile> OpenRegularFile(const std::string& path, const std::string& what);

// A read-only file is the user's protection: replacing it by rename would go
// round it.  The owner's write bit counts too, since root may write anything.
bool WriteProtected(const std::string& path);

// Whether two paths name one file, however they are spelt.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace velt::tools
