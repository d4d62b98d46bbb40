#include "file_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace velt::ed {

namespace {

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// A write past the file-size limit raises SIGXFSZ, whose default ends ed
// with the edit lost; ignored, the write fails with EFBIG as on a full disk.
// Only while writing, so that the programs ed starts find the usual default.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ignored_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (ignored_) ::sigaction(SIGXFSZ, &old_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction old_ {};
  bool ignored_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes go through a buffer, so that a file of many short edited lines is
// not one system call per line.
class BufferedWriter {
 public:
  explicit BufferedWriter(int fd) : fd_(fd) { buffer_.reserve(kChunk); }
  bool Put(std::string_view piece) {
    if (buffer_.size() + piece.size() > kChunk && !Flush()) return false;
    if (piece.size() >= kChunk) return WriteAll(fd_, piece);
    buffer_.append(piece);
    return true;
  }
  bool Flush() {
    const bool ok = WriteAll(fd_, buffer_);
    buffer_.clear();
    return ok;
  }

 private:
  static constexpr std::size_t kChunk = 1 << 20;
  int fd_;
  std::string buffer_;
};

// A name beside the target that no other file has; created with mode 0666
// so that the umask applies as to any new file.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + "/." + name + ".ed-" + std::to_string(random() % 1000000000u);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The file a save replaces: a symbolic link is followed, so that the link
// stays and its target gets the new text.
bool ResolveTarget(const std::string& path, std::string& target, std::string& error) {
  struct stat st {};
  target = path;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) {
    error = Why("cannot follow the link");
    return false;
  }
  target = resolved;
  return true;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a failure here loses nothing
  ::close(fd);
}

std::string WriteTemporary(int fd, const TextBuffer& text) {
  BufferedWriter writer(fd);
  if (!text.WriteTo([&writer](std::string_view piece) { return writer.Put(piece); }) ||
      !writer.Flush())
    return Why("writing failed");
  if (::fsync(fd) != 0) return Why("flushing to the disk failed");
  return {};
}

}  // namespace

std::string WriteSnapshot(const TextBuffer& text, const std::string& folder, std::string& path) {
  const FileSizeSignalIgnored sizeLimitFails;
  std::string pattern = folder + "/ed-print-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Why("cannot create a copy to print");
  std::string error = WriteTemporary(fd, text);
  if (::close(fd) != 0 && error.empty()) error = Why("cannot write a copy to print");
  if (!error.empty()) {
    ::unlink(pattern.c_str());
    return error;
  }
  path = pattern;
  return {};
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

LoadResult ReadTextFile(const std::string& path) {
  LoadResult result;
  // Without O_NONBLOCK a named pipe would hold the open until a writer came.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.ok = errno == ENOENT;
    if (!result.ok) result.error = Why("cannot open it");
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return result;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  result.existed = true;
  // One byte more than the size, so that reading the end needs no bigger
  // buffer: growing would copy the whole file once more.
  result.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == result.bytes.size()) result.bytes.resize(got + 65536);  // it grew meanwhile
    const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = Why("cannot read it");
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  result.bytes.resize(got);
  result.ok = true;
  return result;
}

std::string SaveAtomically(const std::string& path, const TextBuffer& text) {
  std::string target;
  std::string error;
  if (!ResolveTarget(path, target, error)) return error;
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) return Why("cannot look at the file");
  if (existed && !S_ISREG(old.st_mode)) return "it is not a regular file";
  // The rename would replace a file that we may not write; refuse instead.
  if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    return errno == EACCES ? "the file is read-only for you" : Why("cannot write the file");

  const std::string folder = FolderOf(target);
  const FileSizeSignalIgnored sizeLimitFails;
  std::string tempPath;
  const int fd = CreateTemporary(folder, NameOf(target), tempPath);
  if (fd < 0) return Why("cannot create a file in its folder");
  if (existed) {
    // Owner first: changing it may clear set-id bits that the mode restores.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Without privileges only the group may change; the mode still holds.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) error = Why("cannot keep the file's permissions");
  }
  if (error.empty()) error = WriteTemporary(fd, text);
  if (::close(fd) != 0 && error.empty()) error = Why("writing failed");
  if (error.empty() && ::rename(tempPath.c_str(), target.c_str()) != 0)
    error = Why("cannot replace the file");
  if (!error.empty()) {
    ::unlink(tempPath.c_str());
    return error;
  }
  SyncFolder(folder);
  return {};
}

}  // namespace velt::ed
