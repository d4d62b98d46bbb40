// While COPY or sortf has a temporary file, the signals that would end it are
// held back (and SIGXFSZ is ignored, so that a write past the file size limit
// fails instead of killing the program): the temporary file can always be
// removed first. A held-back signal is delivered when the guard goes.
#pragma once

#include <signal.h>

namespace velt::tools {

class SignalGuard {
 public:
  SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;
  ~SignalGuard();

  // Whether a signal that ends the program is waiting.
  bool ending_signal_pending() const;

 private:
  sigset_t held_{};
  sigset_t old_mask_{};
  struct sigaction old_xfsz_ {};
};

}  // namespace velt::tools
