/*
 * Forks, execs the program in the child and waits for it in the parent. The child writes its errno
 * into a pipe when exec fails; when exec succeeds, O_CLOEXEC closes the pipe and the parent reads
 * end of file.
 */
#include "terminal/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace velt {

namespace {

// Reads the child's exec errno: nothing (end of file) means exec succeeded.
int ExecError(int fd) {
  int err = 0;
  for (;;) {
    const ssize_t n = ::read(fd, &err, sizeof err);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(sizeof err) ? err : 0;
  }
}

void Reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

Status RunAndWait(const std::string& program, std::string_view line, void (*inChild)(), int terminal) {
  const std::string command(line);
  const char* argv[] = {program.c_str(), "/C", command.c_str(), nullptr};
  const std::string what = "cannot start " + program;
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return Status::FromErrno(what);
  const pid_t pid = ::fork();
  if (pid < 0) {
    const Status failed = Status::FromErrno(what);
    ::close(report[0]);
    ::close(report[1]);
    return failed;
  }
  if (pid == 0) {
    ::close(report[0]);
    if (inChild) inChild();
    if (terminal >= 0)
      for (int fd = 0; fd <= 2; ++fd)
        if (terminal != fd) ::dup2(terminal, fd);
    ::execvp(argv[0], const_cast<char* const*>(argv));
    // Saved first, since write may change errno.
    const int err = errno;
    [[maybe_unused]] const ssize_t n = ::write(report[1], &err, sizeof err);
    ::_exit(127);
  }
  ::close(report[1]);
  // The parent's own write end has to be closed before this read, or end of file would never come.
  const int err = ExecError(report[0]);
  ::close(report[0]);
  // The child is waited for after a failed exec too, so that no zombie is left.
  Reap(pid);
  return err == 0 ? Status() : Status::Failed(what, err);
}

}  // namespace velt
