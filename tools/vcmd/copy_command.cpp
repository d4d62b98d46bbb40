#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "atomic_file.h"
#include "builtins.h"
#include "dos_names.h"
#include "file_checks.h"
#include "signal_guard.h"
#include "terminal_text.h"

namespace velt::vcmd {

namespace {

constexpr const char* kNoneCopied = "        0 file(s) copied\n";

bool is_folder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool write_all(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t done = ::write(fd, bytes, count);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = EIO;
      return false;
    }
    bytes += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

// Copies the open file `from` into a temporary file that then replaces `to`.
// A signal that would end COPY meanwhile waits for the temporary file to go.
bool copy_contents(int from, mode_t mode, const std::string& to, std::string& error) {
  const tools::SignalGuard guard;  // made first, so it goes after the temporary file
  tools::AtomicFile target;
  if (!target.open(to, mode, error)) return false;
  constexpr std::size_t kBlock = 1 << 20;
  const auto block = std::make_unique<char[]>(kBlock);
  while (true) {
    if (guard.ending_signal_pending()) {
      error = "interrupted; " + to + " is left as it was";
      return false;
    }
    const ssize_t got = ::read(from, block.get(), kBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = tools::errno_text("cannot read the source", errno);
      return false;
    }
    if (got == 0) break;
    if (!write_all(target.fd(), block.get(), static_cast<std::size_t>(got))) {
      error = tools::errno_text("cannot write " + to, errno);
      return false;
    }
  }
  return target.commit(true, error);
}

bool copy_file(const std::string& source, const std::string& destination, std::string& error) {
  struct stat info {};
  std::string why;
  const int from = tools::open_regular_file(source, info, why);
  if (from < 0) {
    error = "cannot read " + source + ": " + why;
    return false;
  }
  const bool copied = copy_contents(from, info.st_mode & 0777, destination, error);
  ::close(from);
  return copied;
}

// The file that COPY SRC DST writes: DST, or SRC's name in the folder DST.
std::string destination_of(const std::string& source, const Words& args) {
  const std::string named = args.size() > 1 ? args[1] : ".";
  if (is_folder(named)) return target_for_writing(named + "/" + base_of(source));
  return target_for_writing(named);
}

}  // namespace

int copy_command(const Words& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "Required parameter missing\n";
    return 1;
  }
  if (args.size() > 2) {
    err << "Too many parameters - " << terminal_safe(args[2]) << "\n";
    return 1;
  }
  const std::string source = find_existing(args[0]);
  if (source.empty() || is_folder(source)) {
    err << "File not found - " << terminal_safe(args[0]) << "\n";
    out << kNoneCopied;
    return 1;
  }
  const std::string destination = destination_of(source, args);
  if (same_file(source, destination)) {
    err << "File cannot be copied onto itself\n";
    out << kNoneCopied;
    return 1;
  }
  // A read-only target is refused as DOS refused it.
  if (tools::write_protected(destination)) {
    err << "Access denied - " << terminal_safe(args[1]) << "\n";
    out << kNoneCopied;
    return 1;
  }
  std::string error;
  if (!copy_file(source, destination, error)) {
    err << terminal_safe(error) << "\n";
    out << kNoneCopied;
    return 1;
  }
  out << "        1 file(s) copied\n";
  return 0;
}

}  // namespace velt::vcmd
