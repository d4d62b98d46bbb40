#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "base/terminal_safe.h"
#include "builtins.h"
#include "common/files/atomic_file.h"
#include "common/files/file_checks.h"
#include "common/files/path_parts.h"
#include "common/files/signal_guard.h"
#include "common/files/write_all.h"
#include "dos_names.h"

namespace velt::vcmd {

namespace {

constexpr const char* kNoneCopied = "        0 file(s) copied\n";

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Copies the open file `from` into a temporary file that then replaces `to`.
// A signal that would end COPY meanwhile waits for the temporary file to go.
Status CopyContents(int from, mode_t mode, const std::string& to) {
  const tools::SignalGuard guard;  // made first, so it goes after the temporary file
  tools::AtomicFile target;
  if (Status opened = target.Open(to, {.new_mode = mode}); !opened.ok()) return opened;
  constexpr std::size_t kBlock = 1 << 20;
  const auto block = std::make_unique<char[]>(kBlock);
  while (true) {
    if (guard.EndingSignalPending()) return Status::Failed("interrupted; " + to + " is left as it was", 0);
    const ssize_t got = ::read(from, block.get(), kBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Status::FromErrno("cannot read the source");
    if (got == 0) break;
    const Status written = tools::WriteAll(target.fd(), {block.get(), static_cast<std::size_t>(got)});
    if (!written.ok()) return Status::Failed("cannot write " + to, written.err());
  }
  return target.Commit(tools::Sync::Yes);
}

Status CopyFile(const std::string& source, const std::string& destination) {
  const Result<tools::RegularFile> from = tools::OpenRegularFile(source, "cannot read " + source);
  if (!from.ok()) return from.status();
  return CopyContents(from.value().fd(), from.value().info().st_mode & 0777, destination);
}

// The file that COPY SRC DST writes: DST, or SRC's name in the folder DST.
std::string DestinationOf(const std::string& source, const Words& args) {
  const std::string named = args.size() > 1 ? args[1] : ".";
  if (IsFolder(named)) return TargetForWriting(named + "/" + tools::NameOf(source));
  return TargetForWriting(named);
}

}  // namespace

int RunCopy(const Words& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "Required parameter missing\n";
    return 1;
  }
  if (args.size() > 2) {
    err << "Too many parameters - " << TerminalSafe(args[2]) << "\n";
    return 1;
  }
  const std::string source = FindExisting(args[0]);
  if (source.empty() || IsFolder(source)) {
    err << "File not found - " << TerminalSafe(args[0]) << "\n";
    out << kNoneCopied;
    return 1;
  }
  const std::string destination = DestinationOf(source, args);
  if (tools::SameFile(source, destination)) {
    err << "File cannot be copied onto itself\n";
    out << kNoneCopied;
    return 1;
  }
  // A read-only target is refused as DOS refused it.
  if (tools::WriteProtected(destination)) {
    err << "Access denied - " << TerminalSafe(args[1]) << "\n";
    out << kNoneCopied;
    return 1;
  }
  if (const Status copied = CopyFile(source, destination); !copied.ok()) {
    err << TerminalSafe(copied.Text()) << "\n";
    out << kNoneCopied;
    return 1;
  }
  out << "        1 file(s) copied\n";
  return 0;
}

}  // namespace velt::vcmd
