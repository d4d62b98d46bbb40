// Runs a program the way the tools are run for real: its own session (so no
// controlling terminal), its own folder, environment and limits; gathers
// what it writes and how it ended.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace velt::test {

struct ChildOptions {
  std::string folder;            // working folder; empty: the test's
  std::vector<std::string> env;  // NAME=VALUE, over the test's environment
  rlim_t file_size_limit = RLIM_INFINITY;
  bool ignore_sigxfsz = false;
  int nice = 0;                           // added to the child's niceness, so a test can outpace it
  int terminal = -1;                      // a pty slave: the controlling terminal and standard input
  bool terminal_not_controlling = false;  // the pty is standard input only: no controlling terminal
  bool stdout_on_terminal = false;        // standard output goes to the pty too (`out` stays empty)
  std::function<void(pid_t)> started;     // told the child's id once it runs
};

struct ChildResult {
  int status = -1;  // exit status, -1 when ended by a signal
  int signal = 0;   // the signal that ended it
  std::string out;
  std::string err;
};

ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Starts `argv` as RunChild does, with its output thrown away, and returns
// its id at once: the caller waits for it (waitpid), and may kill it first.
pid_t StartChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Writes an executable shell script.
void WriteScript(const std::string& path, const std::string& body);

}  // namespace velt::test
