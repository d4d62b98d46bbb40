#pragma once
// Signals, the Unix way of a full-screen program.  The handlers only record
// and wake the key wait through a self-pipe; the main loop does the work.
// A crash is the exception: its handler puts the terminal back at once with
// a precomputed string, write(2) and tcsetattr only, then re-raises.
#include <termios.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "base/status.h"

namespace velt {

struct SignalEvents {
  bool resize = false;   // SIGWINCH
  bool resumed = false;  // SIGCONT
  bool suspend = false;  // SIGTSTP sent by kill
  int terminate = 0;     // SIGTERM, SIGHUP, SIGINT or SIGQUIT: its number
};

class SignalRelay {
 public:
  // Installs the handlers; a signal ignored at start stays ignored.  The
  // crash handler writes `restore` (kept up to kMaxRestore bytes) to
  // terminal `ttyFd` and sets its modes back to `original`.
  static constexpr std::size_t kMaxRestore = 128;
  static Result<std::unique_ptr<SignalRelay>> Install(int ttyFd, const termios& original, std::string_view restore);
  ~SignalRelay();
  SignalRelay(const SignalRelay&) = delete;
  SignalRelay& operator=(const SignalRelay&) = delete;

  // Readable when a signal has been recorded.
  int fd() const;
  // The signals recorded since the last call.
  SignalEvents Take();

  // While a child runs: SIGINT and SIGQUIT ignored, as system(3) does, and
  // SIGTSTP at its default so that VELT stops along with the child.
  void HoldForChild();
  void ReleaseAfterChild();
  // In a forked child before exec: dispositions and mask as VELT found them.
  // Async-signal-safe.
  static void ResetInChild();

  // False when SIGTSTP was ignored at start: then Ctrl-Z does nothing.
  bool CanStop() const;
  // Stops the process as SIGTSTP would; returns once it is continued.
  void StopSelf();
  // Ends the process by `sig` with its default action.
  [[noreturn]] static void DieBy(int sig);

  // Gives every disposition back (safe to repeat).
  void Uninstall();

 private:
  SignalRelay() = default;
  bool installed_ = false;
};

}  // namespace velt
