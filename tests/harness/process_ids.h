#pragma once
// Process ids for the tests of what a writer leaves behind: one that no
// process has any more, and one of a process that is still running.
#include <sys/types.h>

namespace velt::test {

// The id of a child that has ended and been reaped.
pid_t EndedProcessId();

// A child that sleeps until the object goes.
class RunningProcess {
 public:
  RunningProcess();
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_;
};

}  // namespace velt::test
