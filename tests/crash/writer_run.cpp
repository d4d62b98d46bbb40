#include "writer_run.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "harness/child_process.h"
#include "harness/pty.h"

namespace velt::crash {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongest = std::chrono::seconds(60);
constexpr int kScreenWaitMs = 30000;

// The first name of `now` that `before` lacks; empty when there is none.
std::string NewEntry(const std::set<std::string>& before, const std::set<std::string>& now) {
  for (const std::string& name : now)
    if (before.count(name) == 0) return name;
  return {};
}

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
bool Converse(test::Pty& pty, const Writer& writer, WriterRun& run) {
  for (const auto& [awaited, keys] : writer.dialogue) {
    if (pty.ReadUntil(awaited, kScreenWaitMs).find(awaited) == std::string::npos) {
      run.failure = "\"" + awaited + "\" never showed";
      return false;
    }
    if (::write(pty.master(), keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      run.failure = "the keys could not be typed";
      return false;
    }
  }
  return true;
}

void Ended(int wait_status, WriterRun& run) {
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  run.killed = WIFSIGNALED(wait_status) && WTERMSIG(wait_status) == SIGKILL;
}

// Watches the folder and the writes until the program ends or its moment
// comes.  The program is not waited for (reaped) before it is killed, so
// its id cannot have passed to another process.
void Watch(pid_t pid, const Writer& writer, const std::set<std::string>& before, std::optional<Moment> kill_at,
           test::Pty* pty, WriterRun& run) {
  const auto start = Clock::now();
  const std::uint64_t base = BytesWrittenBy(pid).value_or(0);
  std::string temp;
  std::optional<Nanos> reached;  // when the moment's bytes were written
  for (;;) {
    if (pty != nullptr) pty->ReadWritten();  // so that its screen never blocks it
    const std::set<std::string> entries = EntriesOf(writer.folder);
    const std::optional<std::uint64_t> total = BytesWrittenBy(pid);
    const auto now = Clock::now() - start;
    int wait_status = 0;
    if (!total && ::waitpid(pid, &wait_status, WNOHANG) == pid) return Ended(wait_status, run);
    if (total) run.written = *total - base;
    if (!run.temp_seen && !(temp = NewEntry(before, entries)).empty()) {
      run.temp = temp;
      run.temp_seen = true;
      run.appeared = now;
    }
    if (run.temp_seen && !run.all_written && run.written >= writer.size) {
      run.all_written = true;
      run.finished_writing = now;
    }
    if (run.temp_seen && !run.temp_gone && entries.count(temp) == 0) {
      run.temp_gone = true;
      run.gone = now;
    }
    if (kill_at && run.temp_seen && !reached && run.written >= kill_at->written) reached = now;
    const bool due = reached && now >= *reached + kill_at->after;
    if (!total) run.failure = "the system does not count the writer's bytes (/proc/PID/io)";
    if (now > kLongest) run.failure = "still running after a minute";
    if (due || !run.failure.empty()) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      return Ended(wait_status, run);
    }
    if (::waitpid(pid, &wait_status, WNOHANG) == pid) return Ended(wait_status, run);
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
  const pid_t pid = test::StartChild(writer.argv, options);
  if (on_terminal && !Converse(pty, writer, run)) {
    int wait_status = 0;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &wait_status, 0);
    return run;
  }
  Watch(pid, writer, before, kill_at, on_terminal ? &pty : nullptr, run);
  return run;
}

}  // namespace velt::crash
