/*
 * Opens a regular file and offers its bytes as one view, backed by a mapping or, when mmap fails,
 * by a string filled through read. The view holds until close or the destructor, which release
 * either backing.
 */
#include "input_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "common/files/file_checks.h"

namespace velt::sortf {

InputFile::~InputFile() { close(); }

void InputFile::close() {
  if (mapping_ != nullptr) ::munmap(mapping_, size_);
  mapping_ = nullptr;
  data_ = nullptr;
  size_ = 0;
  std::string().swap(copy_);
}

Status InputFile::open(const std::string& path) {
  const Result<tools::RegularFile> file = tools::OpenRegularFile(path, "cannot open " + path);
  if (!file.ok()) return file.status();
  const int fd = file.value().fd();
  mode_ = file.value().info().st_mode & 0777;
  const off_t size = file.value().info().st_size;
  // mmap refuses a length of zero, so an empty file succeeds without one.
  if (size == 0) return {};
  size_ = static_cast<std::size_t>(size);
  // Not populated here: the threads that index the chunks fault their
  // pages in side by side, sooner than one thread can map them all.
  void* map = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  if (map != MAP_FAILED) {
    mapping_ = map;
    data_ = static_cast<const char*>(map);
    return {};
  }
  // Back to zero so that a failed read does not leave the file's size beside a null pointer.
  size_ = 0;
  return ReadAll(fd, path);
}

Status InputFile::ReadAll(int fd, const std::string& path) {
  char block[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Status::FromErrno("cannot read " + path);
    }
    copy_.append(block, static_cast<std::size_t>(got));
  }
  // Taken after the last append, since growth can move the text.
  data_ = copy_.data();
  size_ = copy_.size();
  return {};
}

}  // namespace velt::sortf
