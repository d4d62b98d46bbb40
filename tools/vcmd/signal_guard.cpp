/*
 * Blocks the ending signals for the calling thread and ignores SIGXFSZ while a guard lives, then
 * restores the saved settings.
 */
#include "signal_guard.h"

#include <pthread.h>

namespace velt::tools {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

SignalGuard::SignalGuard() {
  sigemptyset(&held_);
  for (int sig : kEndingSignals) sigaddset(&held_, sig);
  pthread_sigmask(SIG_BLOCK, &held_, &old_mask_);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &old_xfsz_);
}

SignalGuard::~SignalGuard() {
  sigaction(SIGXFSZ, &old_xfsz_, nullptr);
  // The mask goes back last, since a waiting signal may end the program right here.
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

bool SignalGuard::ending_signal_pending() const {
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) != 0) return false;
  for (int sig : kEndingSignals) {
    // Signals blocked before the guard do not count, as its destructor leaves them blocked.
    if (sigismember(&pending, sig) == 1 && sigismember(&old_mask_, sig) != 1) return true;
  }
  return false;
}

}  // namespace velt::tools
