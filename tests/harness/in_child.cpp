/*
 * Forks, runs a function in the child and sends the string it returns back through a pipe. The
 * parent reads to the end, then waits, and reports an abnormal end instead of the text.
 * InChildAsUser wraps the function so that the child drops root first.
 */
#include "harness/in_child.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace velt::test {

std::string InChild(const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "no child";
  if (pid == 0) {
    ::close(out[0]);
    const std::string said = body();
    const bool written = ::write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(out[1]);
  std::string said;
  char chunk[4096];
  // Reading ends when the write end is closed everywhere. It comes before waitpid because a child
  // with more text than the pipe holds would otherwise block forever.
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;) said.append(chunk, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return std::string("ended by signal ") + ::strsignal(WTERMSIG(status));
  if (!WIFEXITED(status)) return "child failed";
  if (WEXITSTATUS(status) != 0) return "exited with " + std::to_string(WEXITSTATUS(status));
  return said;
}

std::string InChildAsUser(const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    // The groups change before the user, since after setuid the process may no longer change them.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 || ::setuid(kUnprivilegedUser) != 0))
      return "cannot leave root's privileges";
    return body();
  });
}

}  // namespace velt::test
