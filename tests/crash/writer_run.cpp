#include "writer_run.h"

#include <dirent.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "harness/child_process.h"
#include "harness/pty.h"

namespace velt::crash {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongest = std::chrono::seconds(60);
constexpr int kScreenWaitMs = 30000;

// The names that arrive in a folder and leave it, as the system queues
// them: a temporary file that comes and goes while the watcher is not
// running is still seen, however loaded the machine.
class FolderEvents {
 public:
  explicit FolderEvents(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FolderEvents() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  bool ok() const { return fd_ >= 0; }

  // Calls on(name, arrived) for each event queued so far, in order.
  template <typename On>
  void Drain(On&& on) {
    alignas(inotify_event) char block[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    ssize_t got = 0;
    while ((got = ::read(fd_, block, sizeof block)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(block + at);
        if (event->len > 0) on(std::string(event->name), (event->mask & (IN_CREATE | IN_MOVED_TO)) != 0);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
};

// The bytes the process has handed to write(2) and its kin so far; nullopt
// when the system does not tell.
std::optional<std::uint64_t> BytesWrittenBy(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string field;
  std::uint64_t value = 0;
  while (io >> field >> value)
    if (field == "wchar:") return value;
  return std::nullopt;
}

// Leads the program through its dialogue; false when a text does not come.
// The count of its writes begins just before the last keys, which start
// the write: the program may be well into it before the watch begins.
bool Converse(test::Pty& pty, pid_t pid, const Writer& writer, WriterRun& run, std::uint64_t& base) {
  for (const auto& [awaited, keys] : writer.dialogue) {
    if (pty.ReadUntil(awaited, kScreenWaitMs).find(awaited) == std::string::npos) {
      run.failure = "\"" + awaited + "\" never showed";
      return false;
    }
    base = BytesWrittenBy(pid).value_or(0);
    if (::write(pty.master(), keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      run.failure = "the keys could not be typed";
      return false;
    }
  }
  return true;
}

// What the folder's events tell of the temporary file: the first name
// that was not there before is it; then it leaves, renamed or removed.
void NoteEvents(FolderEvents& events, const std::set<std::string>& before, Nanos now, WriterRun& run) {
  events.Drain([&](const std::string& name, bool arrived) {
    if (arrived && !run.temp_seen && before.count(name) == 0) {
      run.temp = name;
      run.temp_seen = true;
      run.appeared = now;
    } else if (!arrived && run.temp_seen && !run.temp_gone && name == run.temp) {
      run.temp_gone = true;
      run.gone = now;
    }
  });
}

// Once the temporary file is there, the writer's size written.
void NoteWritten(const Writer& writer, Nanos now, WriterRun& run) {
  if (run.temp_seen && !run.all_written && run.written >= writer.size) {
    run.all_written = true;
    run.finished_writing = now;
  }
}

// Whether the program has ended, without reaping it.
bool HasEnded(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Reaps the ended (or killed) program.  Its last bytes may have come after
// the last look, so its count is taken at its end: the system adds a
// reaped child's count to its parent's.  What it did to the folder is all
// queued by now as well.
void Ended(pid_t pid, const Writer& writer, std::uint64_t base, FolderEvents& events,
           const std::set<std::string>& before, Nanos now, WriterRun& run) {
  const std::optional<std::uint64_t> ours = BytesWrittenBy(::getpid());
  int wait_status = 0;
  ::waitpid(pid, &wait_status, 0);
  const std::optional<std::uint64_t> reaped = BytesWrittenBy(::getpid());
  if (ours && reaped) run.written = *reaped - *ours - base;
  NoteEvents(events, before, now, run);
  NoteWritten(writer, now, run);
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  run.killed = WIFSIGNALED(wait_status) && WTERMSIG(wait_status) == SIGKILL;
}

// Watches the folder and the writes (those since `base`) until the program
// ends or its moment comes.  The program is not reaped before it is
// killed, so its id cannot have passed to another process.
void Watch(pid_t pid, const Writer& writer, FolderEvents& events, const std::set<std::string>& before,
           std::uint64_t base, std::optional<Moment> kill_at, test::Pty* pty, WriterRun& run) {
  const auto start = Clock::now();
  std::optional<Nanos> reached;  // when the moment's bytes were written
  for (;;) {
    if (pty != nullptr) pty->ReadWritten();  // so that its screen never blocks it
    const std::optional<std::uint64_t> total = BytesWrittenBy(pid);
    const auto now = Clock::now() - start;
    // Still running after the count was read, so the count was whole.
    if (HasEnded(pid)) return Ended(pid, writer, base, events, before, now, run);
    if (total) run.written = *total - base;
    NoteEvents(events, before, now, run);
    NoteWritten(writer, now, run);
    if (kill_at && run.temp_seen && !reached && run.written >= kill_at->written) reached = now;
    const bool due = reached && now >= *reached + kill_at->after;
    if (!total) run.failure = "the system does not count the writer's bytes (/proc/PID/io)";
    if (now > kLongest) run.failure = "still running after a minute";
    if (due || !run.failure.empty()) {
      ::kill(pid, SIGKILL);
      return Ended(pid, writer, base, events, before, Clock::now() - start, run);
    }
  }
}

}  // namespace

std::set<std::string> EntriesOf(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  ::closedir(dir);
  return names;
}

WriterRun RunWriter(const Writer& writer, std::optional<Moment> kill_at) {
  WriterRun run;
  const std::set<std::string> before = EntriesOf(writer.folder);
  test::Pty pty;
  test::ChildOptions options;
  options.folder = writer.folder;
  options.env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
  const bool on_terminal = !writer.dialogue.empty();
  if (on_terminal) {
    if (!pty.ok() || !pty.SetSize(80, 25)) {
      run.failure = "no pseudo-terminal";
      return run;
    }
    options.terminal = pty.slave();
  }
  FolderEvents events(writer.folder);
  if (!events.ok()) {
    run.failure = "the folder cannot be watched (inotify)";
    return run;
  }
  const pid_t pid = test::StartChild(writer.argv, options);
  std::uint64_t base = 0;  // a child's count begins at its fork
  if (on_terminal && !Converse(pty, pid, writer, run, base)) {
    int wait_status = 0;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &wait_status, 0);
    return run;
  }
  Watch(pid, writer, events, before, base, kill_at, on_terminal ? &pty : nullptr, run);
  return run;
}

}  // namespace velt::crash
