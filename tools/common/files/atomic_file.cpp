#include "common/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "common/files/link_rule.h"
#include "common/files/path_parts.h"
#include "common/files/temporary_name.h"

namespace velt::tools {

namespace {

// The longest name the target's folder takes.
std::size_t NameMaxOf(const std::string& folder) {
  const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

const std::string& ThisHost() {
  static const std::string host = HostForNames();
  return host;
}

// Creates a file of its own beside `target`, named by TemporaryName, with
// `mode` less the umask; -1 with errno set when it cannot.
int CreateBeside(const std::string& target, mode_t mode, std::string& temp) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  const std::string folder = FolderOf(target);
  const std::size_t nameMax = NameMaxOf(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string unique;
    for (std::size_t i = 0; i < kUniqueLetters; ++i) unique += kLetters[random() % kLetters.size()];
    temp = folder + "/" + TemporaryName(NameOf(target), ::getpid(), ThisHost(), unique, nameMax);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The highest process id the system gives out, read once; the kernel's own
// limit when it cannot be read.
pid_t HighestProcessId() {
  static const pid_t highest = [] {
    constexpr pid_t kKernelLimit = 4194304;
    std::FILE* file = std::fopen("/proc/sys/kernel/pid_max", "re");
    if (file == nullptr) return kKernelLimit;
    long max = 0;
    const bool read = std::fscanf(file, "%ld", &max) == 1 && max > 0 && max <= kKernelLimit;
    std::fclose(file);
    return read ? static_cast<pid_t>(max) : kKernelLimit;
  }();
  return highest;
}

// A writer on this host that runs no longer.  An id beyond any the system
// gives out was never a writer's: that name is a user's own that only
// looks like a temporary one.
bool Ended(pid_t pid) {
  if (pid > HighestProcessId() || pid == ::getpid()) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Ours beyond doubt: a regular file of this user with no other name; a
// link is looked at itself, never followed.
bool OwnLoneFile(int folder, const char* name) {
  struct stat info {};
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

}  // namespace

Result<std::string> FileReplacedBy(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  const Result<std::string> followed = FollowLinks(path);
  if (!followed.ok()) return followed.status();
  char resolved[PATH_MAX];
  if (::realpath(followed.value().c_str(), resolved) == nullptr)
    return Status::FromErrno("cannot follow the link " + path);
  return std::string(resolved);
}

void FlushFolderEntry(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

void RemoveStaleTemporaries(const std::string& target) {
  const std::string folderPath = FolderOf(target);
  const std::string name = NameOf(target);
  const std::size_t nameMax = NameMaxOf(folderPath);
  DIR* folder = ::opendir(folderPath.c_str());
  if (folder == nullptr) return;
  const int fd = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::optional<pid_t> writer = WriterOn(entry->d_name, name, ThisHost(), nameMax);
    if (writer && OwnLoneFile(fd, entry->d_name) && Ended(*writer)) ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(folder);
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      named_(std::move(other.named_)),
      target_(std::move(other.target_)),
      temp_(std::exchange(other.temp_, std::string())),
      wording_(other.wording_) {}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    fd_ = std::exchange(other.fd_, -1);
    named_ = std::move(other.named_);
    target_ = std::move(other.target_);
    temp_ = std::exchange(other.temp_, std::string());
    wording_ = other.wording_;
  }
  return *this;
}

AtomicFile::~AtomicFile() { Abandon(); }

Status AtomicFile::Open(const std::string& target, const ReplaceRules& rules) {
  Abandon();
  named_ = target;
  // A link that leads nowhere is replaced itself; one that may not be
  // followed is not replaced at all.
  if (const Status may = FollowLinks(target).status(); !may.ok()) return may;
  const Result<std::string> replaced = FileReplacedBy(target);
  target_ = replaced.ok() ? replaced.value() : target;
  wording_ = rules.wording;
  RemoveStaleTemporaries(target_);
  struct stat old {};
  const bool existed = ::stat(target_.c_str(), &old) == 0;
  // Never more open than the file it replaces, even for a moment.
  fd_ = CreateBeside(target_, existed ? (old.st_mode & 0777) : rules.new_mode, temp_);
  if (fd_ < 0) {
    temp_.clear();
    return Failure(ReplaceStep::Create);
  }
  if (!existed) return {};
  // Owner first: changing it may clear set-id bits that the mode restores.
  // Without privileges the owner stays ours, and the group changes only to
  // one of ours; the mode holds either way.
  if (::fchown(fd_, old.st_uid, old.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) {
  }
  if (::fchmod(fd_, old.st_mode & 07777) != 0) return Failure(ReplaceStep::KeepMode);
  return {};
}

Status AtomicFile::Commit(Sync sync) {
  if (fd_ < 0) return Status::Failed("no temporary file to commit", 0);
  if (sync == Sync::Yes && ::fsync(fd_) != 0) return Failure(ReplaceStep::Flush);
  if (::close(std::exchange(fd_, -1)) != 0) return Failure(ReplaceStep::Write);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return Failure(ReplaceStep::Rename);
  temp_.clear();
  // The file is in place now; flushing the folder entry only hastens what
  // the system does anyway, so its failure is not the replacement's.
  if (sync == Sync::Yes) FlushFolderEntry(FolderOf(target_));
  return {};
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

Status AtomicFile::Failure(ReplaceStep step) {
  const int err = errno;
  const StepWording& words = (*wording_)[static_cast<std::size_t>(step)];
  std::string what(words.phrase);
  switch (words.path) {
    case NamedPath::None: break;
    case NamedPath::AsGiven: what += named_; break;
    case NamedPath::Target: what += target_; break;
    case NamedPath::Temporary: what += temp_; break;
  }
  Status failure = Status::Failed(std::move(what), err);
  Abandon();
  return failure;
}

}  // namespace velt::tools
