#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/atomic_file.h"
#include "common/file_checks.h"
#include "common/file_size_limit.h"
#include "common/write_all.h"

namespace velt::ed {

namespace {

// The editor's words for a save that fails: the window names the file already.
constexpr tools::ReplaceWording kSaveWording{{
    {"cannot create a file in its folder"},
    {"cannot keep the file's permissions"},
    {"flushing to the disk failed"},
    {"writing failed"},
    {"cannot replace the file"},
}};

constexpr tools::ReplaceRules kSaveRules{.new_mode = 0666, .wording = &kSaveWording};

// Writes go through a buffer, so that a file of many short edited lines is
// not one system call per line.
class BufferedWriter {
 public:
  explicit BufferedWriter(int fd) : fd_(fd) { buffer_.reserve(kChunk); }
  Status Put(std::string_view piece) {
    if (buffer_.size() + piece.size() > kChunk) {
      if (Status flushed = Flush(); !flushed.ok()) return flushed;
    }
    if (piece.size() >= kChunk) return tools::WriteAll(fd_, piece);
    buffer_.append(piece);
    return {};
  }
  Status Flush() {
    Status written = tools::WriteAll(fd_, buffer_);
    buffer_.clear();
    return written;
  }

 private:
  static constexpr std::size_t kChunk = 1 << 20;
  int fd_;
  std::string buffer_;
};

Status WriteText(int fd, const TextBuffer& text) {
  BufferedWriter writer(fd);
  Status failure;
  const bool whole = text.WriteTo([&](std::string_view piece) {
    failure = writer.Put(piece);
    return failure.ok();
  });
  if (whole) failure = writer.Flush();
  if (!failure.ok()) return Status::Failed("writing failed", failure.err());
  return {};
}

// The checks before a save over `target`, which is not a link.  The rename
// would replace a file that we may not write; refuse instead.
Status CheckReplaceable(const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    if (errno == ENOENT) return {};
    return Status::FromErrno("cannot look at the file");
  }
  if (!S_ISREG(old.st_mode)) return Status::Failed("it is not a regular file", 0);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EACCES) return Status::Failed("the file is read-only for you", 0);
    return Status::FromErrno("cannot write the file");
  }
  return {};
}

Status ReadAll(int fd, std::size_t size, FileBytes& bytes) {
  // One byte more than the size, so that reading the end needs no bigger
  // buffer: growing would copy the whole file once more.
  bytes = FileBytes(size + 1);
  for (;;) {
    if (bytes.size() == bytes.capacity())  // it grew meanwhile, or tells no size
      bytes.Grow(std::max<std::size_t>(2 * bytes.capacity(), 65536));
    const ssize_t n = ::read(fd, bytes.unfilled(), bytes.capacity() - bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Status::FromErrno("cannot read it");
    if (n == 0) break;
    bytes.Filled(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

Result<LoadedFile> ReadTextFile(const std::string& path) {
  const Result<tools::RegularFile> file = tools::OpenRegularFile(path, "cannot open it");
  if (!file.ok()) {
    const int err = file.status().err();
    if (err == ENOENT) return LoadedFile{};
    if (err == EISDIR) return Status::Failed("it is a folder", 0);
    if (err == 0) return Status::Failed("it is not a regular file", 0);
    return file.status();
  }
  LoadedFile loaded{.existed = true};
  const Status read = ReadAll(file.value().fd(), static_cast<std::size_t>(file.value().info().st_size), loaded.bytes);
  if (!read.ok()) return read;
  return loaded;
}

Status SaveAtomically(const std::string& path, const TextBuffer& text) {
  const Result<std::string> target = tools::FileReplacedBy(path);
  if (!target.ok()) return Status::Failed("cannot follow the link", target.status().err());
  if (Status replaceable = CheckReplaceable(target.value()); !replaceable.ok()) return replaceable;
  const tools::FileSizeLimitFails sizeLimitFails;
  tools::AtomicFile file;
  if (Status opened = file.Open(target.value(), kSaveRules); !opened.ok()) return opened;
  if (Status written = WriteText(file.fd(), text); !written.ok()) return written;
  return file.Commit(tools::Sync::Yes);
}

Result<std::string> WriteSnapshot(const TextBuffer& text, const std::string& folder) {
  const tools::FileSizeLimitFails sizeLimitFails;
  std::string path = folder + "/ed-print-XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return Status::FromErrno("cannot create a copy to print");
  Status written = WriteText(fd, text);
  if (written.ok() && ::fsync(fd) != 0) written = Status::FromErrno("flushing to the disk failed");
  if (::close(fd) != 0 && written.ok()) written = Status::FromErrno("cannot write a copy to print");
  if (!written.ok()) {
    ::unlink(path.c_str());
    return written;
  }
  return path;
}

}  // namespace velt::ed
