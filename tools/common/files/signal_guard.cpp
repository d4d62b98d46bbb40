/*
 * Blocks the ending signals for the calling thread and restores its earlier mask at the end, when
 * a waiting signal can arrive.
 */
#include "common/files/signal_guard.h"

#include <pthread.h>

namespace velt::tools {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

SignalGuard::SignalGuard() : held_(EndingSignals()) { pthread_sigmask(SIG_BLOCK, &held_, &old_mask_); }

SignalGuard::~SignalGuard() { pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr); }

bool SignalGuard::EndingSignalPending() const {
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) != 0) return false;
  for (int sig : kEndingSignals) {
    // A signal the caller had already blocked does not count: it stays blocked after the guard
    // goes.
    if (sigismember(&pending, sig) == 1 && sigismember(&old_mask_, sig) != 1) return true;
  }
  return false;
}

}  // namespace velt::tools
