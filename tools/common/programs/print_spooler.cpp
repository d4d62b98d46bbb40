/*
 * Runs a print command as a child process and reports how it ended. The caller first looks the
 * spooler up, then hands it over with a job; the job becomes an argument list, the child is
 * spawned, its output is drained if captured, and only then is it waited for. A failure to start
 * or wait comes back as a failed status, while a spooler that ran and failed is told by the exit's
 * fields.
 */
#include "common/programs/print_spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/programs/program_lookup.h"

extern char** environ;

namespace velt::tools {

namespace {

constexpr std::size_t kMaxOutput = 65536;

std::vector<std::string> Words(const PrintSpooler& spooler, const SpoolJob& job) {
  std::vector<std::string> words{spooler.name};
  if (!job.title.empty()) {
    words.push_back(spooler.name == "lp" ? "-t" : "-J");
    words.push_back(job.title);
  }
  // A file "-x" becomes "./-x", the same file in the current folder.
  words.push_back(job.file.starts_with("-") ? "./" + job.file : job.file);
  return words;
}

std::string ReadAll(int fd) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Reading goes on past the limit and drops the rest; stopping would leave the child blocked on
    // a full pipe.
    if (text.size() < kMaxOutput) text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

// How the child is wired: input from /dev/null, and with a capture its
// output and errors into `pipe_in`, in a session of its own.
class SpawnSetting {
 public:
  explicit SpawnSetting(int pipe_in) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Without a capture the child keeps the caller's output, errors and session.
    if (pipe_in < 0) return;
    // The copies made by dup2 stay open across exec, while the pipe's own ends close there.
    posix_spawn_file_actions_adddup2(&actions_, pipe_in, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, pipe_in, STDERR_FILENO);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
  }
  SpawnSetting(const SpawnSetting&) = delete;
  SpawnSetting& operator=(const SpawnSetting&) = delete;
  ~SpawnSetting() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// Starts the spooler; its pid, and the read end of its output when captured.
Result<pid_t> Start(const PrintSpooler& spooler, const SpoolJob& job, int& output) {
  int pipe_fds[2] = {-1, -1};
  if (job.capture_output && ::pipe2(pipe_fds, O_CLOEXEC) != 0) return Status::FromErrno("cannot start " + spooler.path);
  std::vector<std::string> words = Words(spooler, job);
  std::vector<char*> argv;
  // The pointers lead into `words`, which must stay unchanged until the spawn is done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const SpawnSetting setting(pipe_fds[1]);
  const int started =
      posix_spawn(&child, spooler.path.c_str(), setting.actions(), setting.attributes(), argv.data(), environ);
  // The parent's write end must be closed before reading, or ReadAll would never see the end of
  // the output.
  if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
  if (started != 0) {
    if (pipe_fds[0] >= 0) ::close(pipe_fds[0]);
    // posix_spawn returns its error number, so that is used and not errno.
    return Status::Failed("cannot start " + spooler.path, started);
  }
  output = pipe_fds[0];
  return child;
}

}  // namespace

std::optional<PrintSpooler> FindPrintSpooler(std::string_view search_path) {
  for (const char* name : {"lp", "lpr"}) {
    if (auto path = FindOnPath(name, search_path)) return PrintSpooler{name, *path};
  }
  return std::nullopt;
}

Result<SpoolerExit> RunPrintSpooler(const PrintSpooler& spooler, const SpoolJob& job) {
  int output = -1;
  const Result<pid_t> child = Start(spooler, job, output);
  if (!child.ok()) return child.status();
  SpoolerExit exit;
  if (output >= 0) {
    exit.output = ReadAll(output);
    ::close(output);
  }
  int status = 0;
  while (::waitpid(child.value(), &status, 0) < 0) {
    if (errno != EINTR) return Status::FromErrno("cannot wait for " + spooler.name);
  }
  // One of the two is filled in: an exit with 1 gives status 1 and signal 0, a SIGTERM gives
  // status 0 and that signal.
  if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
  return exit;
}

}  // namespace velt::tools
