// A pseudo-terminal to be a child's controlling terminal (ChildOptions::
// terminal), and what the child writes to it.
#pragma once

#include <string>
#include <vector>

#include "harness/child_process.h"

namespace velt::test {

class Pty {
 public:
  Pty();
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ok() const { return master_ >= 0 && slave_ >= 0; }
  int master() const { return master_; }
  int slave() const { return slave_; }
  // The slave's name, for a child that opens it as its controlling terminal.
  const std::string& SlaveName() const { return slaveName_; }
  // In a child that is to lead a session of its own: the new session, and
  // the slave opened as its controlling terminal.  The descriptor opened,
  // or -1 when either failed.
  int BecomeControllingTerminal() const;
  // Lets go of this process's slave: the master then reads the end once
  // the children have let go of theirs.
  void CloseSlave();
  // Lets go of the master: the terminal is gone for whoever has the slave.
  void CloseMaster();

  // The size the terminal says it has (a new one says 0 x 0).
  bool SetSize(int cols, int rows);
  // Types `bytes` at the terminal, as a user's keys; false when it cannot.
  bool send(const std::string& bytes);
  // What the child has written to the terminal, waiting up to `ms` for `text`.
  std::string ReadUntil(const std::string& text, int ms);
  // Everything written to the terminal so far, without waiting.
  std::string ReadWritten();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slaveName_;
};

// Runs `argv` with `pty` as its controlling terminal, in `folder` (the
// test's when empty), with `env` over the test's environment.
ChildResult RunOn(Pty& pty, const std::vector<std::string>& argv, std::vector<std::string> env,
                  const std::string& folder = "");

}  // namespace velt::test
