/*
 * Runs the program through RunChild on a second thread, while the test's thread types and reads at
 * the master. What is read is appended to written_, and mark_ divides what WaitFor has matched
 * from what it has yet to search. End hands over the result once; without it the destructor kills
 * the program.
 */
#include "harness/pty_program.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace velt::test {

ChildOptions OnAUsualTerminal(const std::string& folder, const std::vector<std::string>& env) {
  ChildOptions options;
  options.folder = folder;
  for (const std::string usual : {"TERM=xterm", "LANG=C.UTF-8", "COMSPEC=/bin/true"}) {
    // The name keeps its "=": "TERM=xterm" gives "TERM=", so a TERMINFO entry in `env` does not
    // displace the usual TERM.
    const std::string name = usual.substr(0, usual.find('=') + 1);
    if (std::none_of(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(name); }))
      options.env.push_back(usual);
  }
  options.env.insert(options.env.end(), env.begin(), env.end());
  return options;
}

PtyProgram::PtyProgram(Pty& pty, const std::vector<std::string>& argv, ChildOptions options) : pty_(pty) {
  options.terminal = pty.slave();
  std::promise<pid_t> started;
  // The callback refers to a local promise, so it must run before the constructor returns; get()
  // below waits for it.
  options.started = [&](pid_t child) { started.set_value(child); };
  running_ = std::async(std::launch::async, [argv, options] { return RunChild(argv, options); });
  pid_ = started.get_future().get();
}

PtyProgram::~PtyProgram() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  running_.wait();
}

bool PtyProgram::WaitFor(std::string_view text, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // Searching before looking at the clock finds text already gathered, even with `ms` 0.
    const std::size_t at = written_.find(text, mark_);
    if (at != std::string::npos) {
      mark_ = at + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd fd{pty_.master(), POLLIN, 0};
    if (::poll(&fd, 1, 20) > 0) written_ += pty_.ReadWritten();
  }
}

void PtyProgram::Settle(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline) {
    ::usleep(10'000);
    written_ += pty_.ReadWritten();
  }
}

void PtyProgram::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(pty_.master(), bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

ChildResult PtyProgram::End() {
  // What the program writes at its end is read meanwhile, so that it never
  // waits on a full terminal.
  while (running_.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) written_ += pty_.ReadWritten();
  // Bytes may have come between the last read and the thread's end.
  written_ += pty_.ReadWritten();
  // get() leaves the future without a state, so the destructor must not wait on it.
  ended_ = true;
  return running_.get();
}

}  // namespace velt::test
