/*
 * Watches a path through two inotify watches on one descriptor: one on the file itself, one on its
 * folder. Take empties the queue and reports whether an event concerned the file. Renew must
 * follow when another file has taken the path, as a watch stays with the old file and not with the
 * name.
 */
#include "file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>

#include "common/files/path_parts.h"

namespace velt::list {

namespace {

// Written to, cut short, its mode or links changed, or moved away.
constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
// A name made, moved in, moved out or removed.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

}  // namespace

FileWatch::FileWatch(std::string path)
    : path_(std::move(path)), name_(tools::NameOf(path_)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0) return;
  folder_ = inotify_add_watch(fd_, tools::FolderOf(path_).c_str(), kFolderEvents | IN_ONLYDIR);
  // May fail while no file is there; that is allowed, since the folder's watch reports the name
  // when it appears.
  file_ = inotify_add_watch(fd_, path_.c_str(), kFileEvents);
  if (folder_ < 0) {  // nothing would say that the file came or went
    close(fd_);
    // From here WaitMillis gives a limit and Take answers true, so the caller looks by the clock.
    fd_ = -1;
  }
}

FileWatch::~FileWatch() {
  if (fd_ >= 0) close(fd_);
}

bool FileWatch::Pending() const {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) > 0;
}

bool FileWatch::Take() {
  if (fd_ < 0) return true;
  bool ours = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    // The descriptor does not block, so an emptied queue ends the loop with -1.
    if (n <= 0) return ours;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      const bool aboutName = event->wd == folder_ && event->len > 0 && name_ == event->name;
      ours = ours || event->wd == file_ || aboutName || (event->mask & IN_Q_OVERFLOW) != 0;
      // Events vary in size: the name's len bytes follow the fixed part.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

void FileWatch::Renew() {
  if (fd_ < 0) return;
  if (file_ >= 0) inotify_rm_watch(fd_, file_);
  file_ = inotify_add_watch(fd_, path_.c_str(), kFileEvents);
}

}  // namespace velt::list
