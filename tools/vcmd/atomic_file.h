// A file that replaces its target only when it is complete: the data go to a
// temporary file in the target's folder, which is renamed over the target on
// commit and removed on every other way out.
#pragma once

#include <sys/types.h>

#include <string>

namespace velt::tools {

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  ~AtomicFile();

  // Creates the temporary file for `target`. A target that exists keeps its
  // permissions; a new one gets `new_mode` less the umask. A symbolic link
  // is followed, so that the link stays and the file it names is replaced.
  bool open(const std::string& target, mode_t new_mode, std::string& error);

  int fd() const { return fd_; }
  const std::string& target() const { return target_; }
  // The temporary file's path, empty when there is none.
  const std::string& temp_path() const { return temp_; }

  // Closes the temporary file and renames it over the target. With `sync`,
  // the data and the folder entry are flushed to the disk first.
  bool commit(bool sync, std::string& error);

  // Removes the temporary file; the target stays as it was.
  void abandon();

 private:
  int fd_ = -1;
  std::string target_;
  std::string temp_;
};

// The folder part of a path ("." for a bare name).
std::string folder_of(const std::string& path);

// "what: strerror(errno)".
std::string errno_text(const std::string& what, int err);

}  // namespace velt::tools
