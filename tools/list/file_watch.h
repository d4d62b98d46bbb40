#pragma once
// Wakes one who follows a file when it may have changed: inotify on the
// file, and on its folder for a file put in its place or taken away, so
// that a follower waits without a look at the clock.  Where inotify cannot
// be had, it is told to look four times a second.
#include <string>

namespace velt::list {

class FileWatch {
 public:
  explicit FileWatch(std::string path);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // The descriptor to wait on, readable when something has come; -1 when
  // there is none.
  int fd() const { return fd_; }
  // How long to wait at most before looking anyway: -1 for no limit.
  int WaitMillis() const { return fd_ < 0 ? kLookMillis : -1; }
  // Whether something has come, without waiting: for long work that gives
  // way to a change.
  bool Pending() const;
  // Reads what has come; true when it may concern the file (always, when
  // there is no inotify to say).
  bool Take();
  // Another file stands at the path now: it is the one watched.
  void Renew();

 private:
  static constexpr int kLookMillis = 250;

  std::string path_;
  std::string name_;  // in the folder's events
  int fd_ = -1;
  int file_ = -1;  // the watches
  int folder_ = -1;
};

}  // namespace velt::list
