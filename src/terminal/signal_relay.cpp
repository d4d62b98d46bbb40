/*
 * Turns asynchronous signals into flags that the main loop collects when it is ready. Install
 * saves the old disposition of each signal it handles and marks those it catches; holding,
 * releasing, resetting and uninstalling then act on the marked signals alone. A handler receives
 * nothing but a signal number, so the state it needs is global to the process, and the relay
 * object mainly decides when the old dispositions come back.
 */
#include "terminal/signal_relay.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace velt {

namespace {

// Signal-handler state: the handlers may touch nothing else.
volatile sig_atomic_t gResize = 0;
volatile sig_atomic_t gResumed = 0;
volatile sig_atomic_t gSuspend = 0;
// One slot for all the ending signals: if SIGHUP (1) follows SIGTERM (15) before Take runs, only
// the 1 is reported.
volatile sig_atomic_t gTerminate = 0;
int gWakeRead = -1;
int gWakeWrite = -1;
int gTtyFd = -1;
termios gOriginalModes{};
struct sigaction gOldActions[NSIG];
bool gInstalled[NSIG] = {};
sigset_t gOriginalMask;
alignas(16) char gAltStack[64 * 1024];
// Made before any crash, so that the crash path only writes it.
char gRestore[SignalRelay::kMaxRestore];
std::size_t gRestoreLength = 0;

constexpr std::array kEvents = {SIGWINCH, SIGCONT, SIGTSTP};
constexpr std::array kEnders = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashes = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// The interrupted code may be about to read errno, so the write must not change it. When the pipe
// is full the write fails at once, which loses nothing: the bytes already there wake the wait.
void Wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gWakeWrite, &byte, 1);
  errno = saved;
}

void OnSignal(int sig) {
  if (sig == SIGWINCH)
    gResize = 1;
  else if (sig == SIGCONT)
    gResumed = 1;
  else if (sig == SIGTSTP)
    gSuspend = 1;
  else
    gTerminate = sig;
  // The byte follows the flag, so a loop that it wakes finds the flag set.
  Wake();
}

void OnCrash(int sig) {
  [[maybe_unused]] const ssize_t n = ::write(gTtyFd, gRestore, gRestoreLength);
  ::tcsetattr(gTtyFd, TCSANOW, &gOriginalModes);
  ::sigaction(sig, &gOldActions[sig], nullptr);
  ::raise(sig);  // delivered on return, with the old disposition
}

void Handle(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = flags;
  // Every signal that can be blocked waits while a handler runs, so one handler does not interrupt
  // another.
  sigfillset(&sa.sa_mask);
  ::sigaction(sig, &sa, nullptr);
}

// Installs `handler` unless the signal was ignored at start.
void Catch(int sig, void (*handler)(int), int flags) {
  ::sigaction(sig, nullptr, &gOldActions[sig]);
  // Under nohup, for instance, SIGHUP arrives ignored; it stays unmarked, and later steps pass it
  // by.
  if (gOldActions[sig].sa_handler == SIG_IGN) return;
  gInstalled[sig] = true;
  Handle(sig, handler, flags);
}

void Reinstall(int sig) {
  if (gInstalled[sig]) Handle(sig, OnSignal, 0);
}

void SetDisposition(int sig, void (*disposition)(int)) {
  if (!gInstalled[sig]) return;
  struct sigaction sa {};
  sa.sa_handler = disposition;
  sigemptyset(&sa.sa_mask);
  ::sigaction(sig, &sa, nullptr);
}

Status OpenWakePipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return Status::FromErrno("cannot make a pipe for signals");
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
  return {};
}

}  // namespace

Result<std::unique_ptr<SignalRelay>> SignalRelay::Install(int ttyFd, const termios& original,
                                                          std::string_view restore) {
  if (gWakeRead < 0)
    if (Status piped = OpenWakePipe(); !piped.ok()) return piped;
  gTtyFd = ttyFd;
  gOriginalModes = original;
  gRestoreLength = std::min(restore.size(), kMaxRestore);
  std::copy_n(restore.data(), gRestoreLength, gRestore);
  ::sigprocmask(SIG_SETMASK, nullptr, &gOriginalMask);
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  ::sigaltstack(&stack, nullptr);  // a stack overflow still restores the terminal
  // The handlers come last: a signal may arrive straight after the first Catch, and the pipe,
  // modes and restore string must be ready by then.
  for (int sig : kEvents) Catch(sig, OnSignal, 0);
  for (int sig : kEnders) Catch(sig, OnSignal, 0);
  for (int sig : kCrashes) Catch(sig, OnCrash, SA_ONSTACK);
  std::unique_ptr<SignalRelay> relay(new SignalRelay);
  relay->installed_ = true;
  return relay;
}

SignalRelay::~SignalRelay() { Uninstall(); }

void SignalRelay::Uninstall() {
  if (!installed_) return;
  for (int sig = 1; sig < NSIG; ++sig)
    if (gInstalled[sig]) {
      ::sigaction(sig, &gOldActions[sig], nullptr);
      gInstalled[sig] = false;
    }
  installed_ = false;
}

int SignalRelay::fd() const { return gWakeRead; }

SignalEvents SignalRelay::Take() {
  char buffer[64];
  // Emptied before the flags are read, so that a signal arriving after the drain leaves a byte for
  // the next poll.
  while (::read(gWakeRead, buffer, sizeof buffer) > 0) {
  }
  SignalEvents e;
  e.resize = gResize != 0;
  e.resumed = gResumed != 0;
  e.suspend = gSuspend != 0;
  e.terminate = gTerminate;
  gResize = 0;
  gResumed = 0;
  gSuspend = 0;
  gTerminate = 0;
  return e;
}

void SignalRelay::HoldForChild() {
  SetDisposition(SIGINT, SIG_IGN);
  SetDisposition(SIGQUIT, SIG_IGN);
  SetDisposition(SIGTSTP, SIG_DFL);
}

void SignalRelay::ReleaseAfterChild() {
  for (int sig : {SIGINT, SIGQUIT, SIGTSTP}) Reinstall(sig);
}

void SignalRelay::ResetInChild() {
  for (int sig = 1; sig < NSIG; ++sig)
    if (gInstalled[sig]) ::sigaction(sig, &gOldActions[sig], nullptr);
  ::sigprocmask(SIG_SETMASK, &gOriginalMask, nullptr);
}

bool SignalRelay::CanStop() const { return gInstalled[SIGTSTP]; }

void SignalRelay::StopSelf() {
  if (!CanStop()) return;
  // With OnSignal still in place the SIGTSTP below would only be recorded, and nothing would stop.
  SetDisposition(SIGTSTP, SIG_DFL);
  // The whole job stops, as for the terminal's own Ctrl-Z: a program that
  // VELT is waiting for must take VELT with it, or neither can be resumed.
  ::kill(0, SIGTSTP);
  Reinstall(SIGTSTP);
}

// A signal raised while blocked would stay pending, hence the unblocking. The _exit is reached
// only if the signal does not end the process: for SIGTERM it gives 128 + 15 = 143, the shell's
// convention.
void SignalRelay::DieBy(int sig) {
  for (int s = 1; s < NSIG; ++s)
    if (gInstalled[s]) ::sigaction(s, &gOldActions[s], nullptr);
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  ::sigaction(sig, &sa, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);
}

}  // namespace velt
