#pragma once
// While a tool has a temporary file, the signals that would end it are held
// back (and a write past the file-size limit fails instead of killing it):
// the temporary file can always be removed first.  A held-back signal is
// delivered when the guard goes.
#include <signal.h>

#include "common/files/file_size_limit.h"

namespace velt::tools {

class SignalGuard {
 public:
  SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;
  ~SignalGuard();

  // Whether a signal that ends the program is waiting.
  bool EndingSignalPending() const;

 private:
  sigset_t held_{};
  sigset_t old_mask_{};
  FileSizeLimitFails size_limit_;
};

}  // namespace velt::tools
