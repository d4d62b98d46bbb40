// A program running on a pseudo-terminal, driven as a user at that
// terminal drives it: what it writes is gathered as it comes, keys are
// typed, the terminal is resized.
#pragma once

#include <sys/types.h>

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "harness/child_process.h"
#include "harness/pty.h"

namespace velt::test {

// Options for a program run in `folder` on a usual terminal (xterm, a
// UTF-8 locale, COMSPEC a command processor that does nothing), with
// `env` over those settings.
ChildOptions OnAUsualTerminal(const std::string& folder, const std::vector<std::string>& env = {});

class PtyProgram {
 public:
  // Starts `argv` on `pty` as RunChild does with `options` (whose
  // terminal is the pty's).
  PtyProgram(Pty& pty, const std::vector<std::string>& argv, ChildOptions options);
  // A program still running is killed.
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Waits up to `ms` until `text` stands in what was written after the
  // mark; true when it came.  The mark moves past it, so the next wait
  // looks only at what comes later.
  bool WaitFor(std::string_view text, int ms = 10000);
  // Everything written so far, and what came after the mark.
  const std::string& written() const { return written_; }
  std::string_view SinceMark() const { return std::string_view(written_).substr(mark_); }
  // Gathers what comes for `ms` more.
  void Settle(int ms);

  void Type(std::string_view bytes);
  bool Resize(int cols, int rows) { return pty_.SetSize(cols, rows); }
  pid_t pid() const { return pid_; }
  // Waits for the program to end (killed after 30 s of silence).
  ChildResult End();

 private:
  Pty& pty_;
  pid_t pid_ = -1;
  std::future<ChildResult> running_;
  std::string written_;
  std::size_t mark_ = 0;
  bool ended_ = false;
};

}  // namespace velt::test
