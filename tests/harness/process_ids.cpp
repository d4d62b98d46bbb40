/*
 * Supplies process ids in a known state, by forking children that either exit at once or sleep
 * until killed.
 */
#include "harness/process_ids.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace velt::test {

namespace {

pid_t Reaped(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait, which is then repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return pid;
}

}  // namespace

pid_t EndedProcessId() {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) ::_exit(0);
  return Reaped(pid);
}

RunningProcess::RunningProcess() : pid_(::fork()) {
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    for (;;) ::pause();
  }
}

RunningProcess::~RunningProcess() {
  ::kill(pid_, SIGKILL);
  // Without reaping, the killed child would remain a zombie and keep its id.
  Reaped(pid_);
}

}  // namespace velt::test
