#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/files/atomic_file.h"
#include "common/files/file_checks.h"
#include "common/files/file_size_limit.h"
#include "common/files/link_rule.h"
#include "common/files/path_parts.h"
#include "common/files/reserve_room.h"
#include "common/files/write_all.h"
#include "common/workers/worker_pool.h"
#include "first_free_name.h"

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

// Writes go through a buffer, so that a file of many short edited lines is
// not one system call per line.  A long piece that lies in the file the
// text was read from (`origin`, -1 for none) is copied from there in the
// kernel instead; where the system cannot copy so, or the file came
// short, the rest is written from memory.  What is written is sent on to
// the disk as it goes, without waiting for it: every save flushes its
// file after, and that flush then finds little left to do.
class BufferedWriter {
 public:
  BufferedWriter(int fd, off_t start, int origin) : fd_(fd), start_(start), origin_(origin) { buffer_.reserve(kChunk); }
  Status Put(std::string_view piece, std::optional<std::size_t> inOrigin) {
    if (buffer_.size() + piece.size() > kChunk) {
      if (Status flushed = Flush(); !flushed.ok()) return flushed;
    }
    if (piece.size() >= kChunk && inOrigin && origin_ >= 0) {
      std::size_t copied = 0;
      if (Status copy = Copy(*inOrigin, piece.size(), copied); !copy.ok()) return copy;
      piece.remove_prefix(copied);
      if (piece.empty()) return {};
    }
    if (piece.size() >= kChunk) return Write(piece);
    buffer_.append(piece);
    return {};
  }
  Status Flush() {
    Status written = Write(buffer_);
    buffer_.clear();
    return written;
  }

 private:
  Status Write(std::string_view bytes) {
    Status written = tools::WriteAll(fd_, bytes);
    if (written.ok()) Wrote(bytes.size());
    return written;
  }
  Status Copy(std::size_t at, std::size_t length, std::size_t& copied) {
    auto from = static_cast<off_t>(at);
    while (copied < length) {
      const ssize_t n = ::copy_file_range(origin_, &from, fd_, nullptr, std::min(length - copied, kSendOn), 0);
      if (n > 0) {
        copied += static_cast<std::size_t>(n);
        Wrote(static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
        return Status::FromErrno("writing failed");
      origin_ = -1;  // no copying here, or the file is shorter now
      return {};
    }
    return {};
  }
  void Wrote(std::size_t count) {
    wrote_ += count;
    if (start_ < 0 || wrote_ - sent_ < kSendOn) return;
    ::sync_file_range(fd_, start_ + static_cast<off_t>(sent_), static_cast<off_t>(wrote_ - sent_),
                      SYNC_FILE_RANGE_WRITE);
    sent_ = wrote_;
  }

  static constexpr std::size_t kChunk = 1 << 20;
  static constexpr std::size_t kSendOn = std::size_t{64} << 20;
  int fd_;
  off_t start_;  // where the writes began in the file, -1 where it cannot tell
  int origin_;
  std::string buffer_;
  std::size_t wrote_ = 0;
  std::size_t sent_ = 0;
};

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

// The bytes the size promises are read in pieces side by side, which
// copies a big file several times faster than one thread can; then on
// to the end, wherever it is now.
Status ReadAll(int fd, std::size_t size, FileBytes& bytes) {
  constexpr std::size_t kPiece = std::size_t{16} << 20;
  // One byte more than the size, so that reading the end needs no bigger
  // buffer: growing would copy the whole file once more.
  bytes = FileBytes(size + 1);
  const std::size_t pieces = (size + kPiece - 1) / kPiece;
  std::vector<std::size_t> got(pieces, 0);
  std::vector<int> failed(pieces, 0);
  tools::SideBySide(pieces, tools::ThreadsForBigFiles(), [&](std::size_t k) {
    const std::size_t from = k * kPiece, want = std::min(kPiece, size - from);
    char* into = bytes.unfilled() + from;
    while (got[k] < want) {
      const ssize_t n = ::pread(fd, into + got[k], want - got[k], static_cast<off_t>(from + got[k]));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed[k] = n < 0 ? errno : 0;
        return;
      }
      got[k] += static_cast<std::size_t>(n);
    }
  });
  // Up to the first piece that came short: the file shrank under the read.
  for (std::size_t k = 0; k < pieces; ++k) {
    if (failed[k] != 0) {
      errno = failed[k];
      return Status::FromErrno("cannot read it");
    }
    bytes.Filled(got[k]);
    if (got[k] < std::min(kPiece, size - k * kPiece)) break;
  }
  for (;;) {
    if (bytes.size() == bytes.capacity())  // it grew meanwhile, or tells no size
      bytes.Grow(std::max<std::size_t>(2 * bytes.capacity(), 65536));
    const ssize_t n = ::pread(fd, bytes.unfilled(), bytes.capacity() - bytes.size(), static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Status::FromErrno("cannot read it");
    if (n == 0) break;
    bytes.Filled(static_cast<std::size_t>(n));
  }
  return {};
}

DiskState StateFrom(const struct stat& info) {
  return {.exists = true,
          .device = info.st_dev,
          .inode = info.st_ino,
          .size = info.st_size,
          .modified = info.st_mtim,
          .changed = info.st_ctim,
          .mode = info.st_mode & 0777};
}

// The file a save of `path` writes: `path`, or where its links lead.
Result<std::string> TargetOf(const std::string& path) {
  if (const Status may = tools::FollowLinks(path).status(); !may.ok()) return may;
  const Result<std::string> target = tools::FileReplacedBy(path);
  if (!target.ok()) return Status::Failed("cannot follow the link", target.status().err());
  return target;
}

// Whether a file can be made in `folder`; when the system cannot say, a
// save tries, and its failure tells.
bool FolderTakesNewFiles(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || errno != EACCES;
}

constexpr std::string_view kAsItWas = "The file on the disk is as it was.";

SaveFailure Untouched(const Status& why) { return {why.Text(), std::string(kAsItWas)}; }

// The file, or a name that was free, changed since the last question.
SaveFailure Moved() { return {"the file changed on the disk meanwhile", std::string(kAsItWas), true}; }

// The text over the file, all or nothing, unless the file has moved on
// from `agreed` by the time the text is ready to go in.
std::optional<SaveFailure> SaveAtomically(const std::string& path, const TextBuffer& text, mode_t newMode,
                                          const DiskState& agreed) {
  const Result<std::string> target = TargetOf(path);
  if (!target.ok()) return Untouched(target.status());
  if (Status replaceable = CheckReplaceable(target.value()); !replaceable.ok()) return Untouched(replaceable);
  tools::AtomicFile file;
  const tools::ReplaceRules rules{.new_mode = newMode, .wording = &kSaveWording};
  if (Status opened = file.Open(target.value(), rules); !opened.ok()) return Untouched(opened);
  if (Status written = WriteText(file.fd(), text); !written.ok()) return Untouched(written);
  if (!(StateOf(target.value()) == agreed)) return Moved();
  if (Status committed = file.Commit(tools::Sync::Yes); !committed.ok()) return Untouched(committed);
  return std::nullopt;
}

// The copy is open to no one that the file is closed to: it gets the
// file's owner and group where the system lets them be set, and its
// permission bits, less those of the group when the group is another.
Status NoWiderThan(int fd, const struct stat& file) {
  if (::fchown(fd, file.st_uid, file.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), file.st_gid) != 0) {
  }
  struct stat copy {};
  if (::fstat(fd, &copy) != 0) return Status::FromErrno("cannot look at the copy");
  const mode_t mode = (file.st_mode & 0777) & (copy.st_gid == file.st_gid ? 0777 : 0707);
  if (::fchmod(fd, mode) != 0) return Status::FromErrno("cannot set the permissions of the copy");
  return {};
}

// The file's bytes as they are now, in the new file `copy` beside it,
// flushed: what is left to go back to when an in-place save fails
// part-way.  A name that is there by now, a file or a link or anything,
// is left alone.
std::optional<SaveFailure> KeepOldText(const std::string& target, const std::string& copy) {
  const auto failed = [](const Status& why) {
    return Untouched(Status::Failed("cannot keep a copy of the old text: " + why.what(), why.err()));
  };
  const Result<tools::RegularFile> file = tools::OpenRegularFile(target, "cannot read the file");
  if (!file.ok()) return failed(file.status());
  const struct stat& info = file.value().info();
  FileBytes old;
  if (Status read = ReadAll(file.value().fd(), static_cast<std::size_t>(info.st_size), old); !read.ok())
    return failed(read);
  const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) return Moved();
  if (fd < 0) return failed(Status::FromErrno("cannot create " + tools::NameOf(copy)));
  Status kept = NoWiderThan(fd, info);
  if (kept.ok()) {
    if (const Status written = tools::WriteAll(fd, old.view()); !written.ok())
      kept = Status::Failed("writing failed", written.err());
  }
  if (kept.ok() && ::fsync(fd) != 0) kept = Status::FromErrno("flushing to the disk failed");
  if (::close(fd) != 0 && kept.ok()) kept = Status::FromErrno("writing failed");
  if (!kept.ok()) {
    ::unlink(copy.c_str());
    return failed(kept);
  }
  tools::FlushFolderEntry(tools::FolderOf(copy));
  return std::nullopt;
}

std::size_t SizeOf(const TextBuffer& text) {
  std::size_t size = 0;
  text.WriteTo([&size](std::string_view piece) {
    size += piece.size();
    return true;
  });
  return size;
}

// Writes the text over the file's own bytes, once the file open for it is
// seen to be still the one `agreed` describes; when it is not, the copy of
// its old text made for this save goes again.
std::optional<SaveFailure> WriteInPlace(const std::string& target, const TextBuffer& text, const std::string& copy,
                                        const DiskState& agreed) {
  // Not blocking, in case the name was changed to a pipe meanwhile.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Untouched(Status::FromErrno("cannot open the file for writing"));
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !(StateFrom(now) == agreed)) {
    ::close(fd);
    if (!copy.empty()) ::unlink(copy.c_str());
    return Moved();
  }
  const std::size_t size = SizeOf(text);
  if (const Status room = tools::ReserveRoom(fd, size, "no room for the text"); !room.ok()) {
    ::close(fd);
    return Untouched(room);
  }
  Status written = WriteText(fd, text);
  if (written.ok() && ::ftruncate(fd, static_cast<off_t>(size)) != 0) written = Status::FromErrno("writing failed");
  if (written.ok() && ::fsync(fd) != 0) written = Status::FromErrno("flushing to the disk failed");
  if (::close(fd) != 0 && written.ok()) written = Status::FromErrno("writing failed");
  if (written.ok()) return std::nullopt;
  return SaveFailure{written.Text(), copy.empty()
                                         ? "The file may be damaged; the text is still here to save."
                                         : "The file may be damaged; its old text is in " + tools::NameOf(copy) + "."};
}

// Where the system cannot tell, they count as one: nothing is copied.
bool SameFileAs(int a, int b) {
  struct stat one {
  }, other{};
  return ::fstat(a, &one) != 0 || ::fstat(b, &other) != 0 || (one.st_dev == other.st_dev && one.st_ino == other.st_ino);
}

Status WriteThrough(int fd, off_t start, const TextBuffer& text, int origin) {
  BufferedWriter writer(fd, start, origin);
  Status failure;
  const bool whole = text.WriteTo([&](std::string_view piece) {
    failure = writer.Put(piece, origin >= 0 ? text.OffsetInOriginal(piece) : std::nullopt);
    return failure.ok();
  });
  if (whole) failure = writer.Flush();
  if (!failure.ok()) return Status::Failed("writing failed", failure.err());
  return {};
}

}  // namespace

bool DiskState::operator==(const DiskState& other) const {
  const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
  if (exists != other.exists) return false;
  return !exists || (device == other.device && inode == other.inode && size == other.size &&
                     same(modified, other.modified) && same(changed, other.changed));
}

DiskState StateOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return StateFrom(info);
}

Result<LoadedFile> ReadTextFile(const std::string& path) {
  // A file that could not be saved is not opened either.
  if (const Status may = tools::FollowLinks(path).status(); !may.ok()) return may;
  const Result<tools::RegularFile> file = tools::OpenRegularFile(path, "cannot open it");
  if (!file.ok()) {
    const int err = file.status().err();
    if (err == ENOENT) return LoadedFile{};
    if (err == EISDIR) return Status::Failed("it is a folder", 0);
    if (err == 0) return Status::Failed("it is not a regular file", 0);
    return file.status();
  }
  LoadedFile loaded{.existed = true};
  const int fd = file.value().fd();
  const Status read = ReadAll(fd, static_cast<std::size_t>(file.value().info().st_size), loaded.bytes);
  if (!read.ok()) return read;
  // Taken after the read: a change made while it read is then not missed.
  struct stat after {};
  const bool known = ::fstat(fd, &after) == 0;
  loaded.state = StateFrom(known ? after : file.value().info());
  if (const int kept = known ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1; kept >= 0) loaded.bytes.KeepOrigin(kept, after);
  return loaded;
}

Result<SavePlan> PlanSave(const std::string& path) {
  const Result<std::string> target = TargetOf(path);
  if (!target.ok()) return target.status();
  if (Status replaceable = CheckReplaceable(target.value()); !replaceable.ok()) return replaceable;
  struct stat info {};
  if (::stat(target.value().c_str(), &info) != 0) return SavePlan{};  // a new file
  if (!FolderTakesNewFiles(tools::FolderOf(target.value()))) return SavePlan{SaveWay::InPlaceFolder};
  if (info.st_nlink == 1) return SavePlan{};
  const Result<std::string> copy = FirstFreeName(target.value() + ".bak");
  if (!copy.ok())
    return Status::Failed("no name for a copy of the old text: " + copy.status().what(), copy.status().err());
  return SavePlan{SaveWay::InPlaceLinked, copy.value()};
}

std::optional<SaveFailure> SaveFile(const std::string& path, const TextBuffer& text, const SavePlan& plan,
                                    const DiskState& agreed) {
  const tools::FileSizeLimitFails sizeLimitFails;
  if (plan.way == SaveWay::Replace) return SaveAtomically(path, text, plan.newMode, agreed);
  const Result<std::string> target = TargetOf(path);
  if (!target.ok()) return Untouched(target.status());
  if (!(StateOf(target.value()) == agreed)) return Moved();
  if (plan.way == SaveWay::InPlaceFolder) return WriteInPlace(target.value(), text, {}, agreed);
  if (std::optional<SaveFailure> notKept = KeepOldText(target.value(), plan.oldTextCopy)) return notKept;
  return WriteInPlace(target.value(), text, plan.oldTextCopy, agreed);
}

// The file read is copied from only while it is unchanged, and never into
// itself, as a save in place would; and when a program changed it while
// it was copied from, the text goes again, all from memory.
Status WriteText(int fd, const TextBuffer& text) {
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  int origin = text.UnchangedOrigin();
  if (origin >= 0 && (start < 0 || SameFileAs(fd, origin))) origin = -1;
  Status written = WriteThrough(fd, start, text, origin);
  if (!written.ok() || origin < 0 || text.UnchangedOrigin() >= 0) return written;
  if (::lseek(fd, start, SEEK_SET) != start || ::ftruncate(fd, start) != 0) return Status::FromErrno("writing failed");
  return WriteThrough(fd, start, text, -1);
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
