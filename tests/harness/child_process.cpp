/*
 * Starts a program by fork and execve from prepared argument and environment arrays, with the
 * session, standard streams, folder and limits set in the child between the two calls. One entry
 * point reads the child's output and error through pipes until both close, then reaps it and
 * reports how it ended. The other sends both streams to /dev/null and returns the id unreaped,
 * unless the child's output is put on a terminal.
 */
#include "harness/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace velt::test {

namespace {

// The compared name keeps its "=", so an override "PATH=/x" drops the inherited "PATH=..." but
// leaves "PATHX=..." alone.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const auto name = entry.substr(0, entry.find('=') + 1);
    const bool replaced =
        std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) { return o.rfind(name, 0) == 0; });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

// The pointers lead into the strings' own buffers, so `texts` must outlive the result and stay
// unchanged; execve needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& t : texts) result.push_back(t.data());
  result.push_back(nullptr);
  return result;
}

[[noreturn]] void BecomeChild(std::vector<char*>& argv, std::vector<char*>& envp, const ChildOptions& options, int out,
                              int err) {
  ::setsid();
  if (options.terminal >= 0) {
    if (!options.terminal_not_controlling) ::ioctl(options.terminal, TIOCSCTTY, 0);
    ::dup2(options.terminal, STDIN_FILENO);
  } else {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
  }
  ::dup2(options.terminal >= 0 && options.stdout_on_terminal ? options.terminal : out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  // The folder changes before execve, so a relative argv[0] is looked up from the new folder.
  // Status 125 marks a folder that could not be entered, 127 a failed execve.
  if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) ::_exit(125);
  if (options.file_size_limit != RLIM_INFINITY) {
    const rlimit limit{options.file_size_limit, options.file_size_limit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::signal(SIGXFSZ, options.ignore_sigxfsz ? SIG_IGN : SIG_DFL);
  // A priority that could not be lowered only makes the race less one-sided.
  if (options.nice != 0 && ::nice(options.nice) == -1) errno = 0;
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// Reads until both pipes close; false when the child stays silent too long.
bool Gather(int out, int err, ChildResult& result) {
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_count = 2;
  while (open_count > 0) {
    // The 30 seconds limit one silence, not the whole run: each wait starts the time anew.
    if (::poll(fds, 2, 30000) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char block[4096];
      const ssize_t got = ::read(fds[i].fd, block, sizeof block);
      if (got > 0) {
        sinks[i]->append(block, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        // poll skips a negative descriptor, so the other pipe can be read on alone.
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  for (auto& fd : fds) {
    if (fd.fd >= 0) ::close(fd.fd);
  }
  return open_count == 0;
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv_in, const ChildOptions& options) {
  std::vector<std::string> argv_texts = argv_in;
  std::vector<std::string> env_texts = MergedEnvironment(options.env);
  auto argv = Pointers(argv_texts);
  auto envp = Pointers(env_texts);
  int out[2], err[2];
  // Close-on-exec keeps the original pipe ends out of the new program; the copies dup2 makes on 1
  // and 2 stay open.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) BecomeChild(argv, envp, options, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  if (options.started) options.started(child);
  // Output is drained before waitpid, since a child blocked on a full pipe would never exit.
  ChildResult result;
  // A child that hangs is killed, and fails its test by the signal.
  if (!Gather(out[0], err[0], result)) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

pid_t StartChild(const std::vector<std::string>& argv_in, const ChildOptions& options) {
  std::vector<std::string> argv_texts = argv_in;
  std::vector<std::string> env_texts = MergedEnvironment(options.env);
  auto argv = Pointers(argv_texts);
  auto envp = Pointers(env_texts);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) throw std::runtime_error("/dev/null");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) BecomeChild(argv, envp, options, null, null);
  ::close(null);
  if (options.started) options.started(child);
  return child;
}

void WriteScript(const std::string& path, const std::string& body) {
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before it is made executable.
  std::ofstream(path, std::ios::trunc) << "#!/bin/sh\n" << body << "\n";
  ::chmod(path.c_str(), 0755);
}

}  // namespace velt::test
