#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "print_command.h"
#include "terminal/signal_relay.h"

namespace velt::vcmd {

namespace {

void SetModes(int tty, const termios& modes, int when) {
  while (::tcsetattr(tty, when, &modes) != 0 && errno == EINTR) {
  }
}

// The terminal's modes while the pause waits: one key at a time, unseen.
// The keys that make signals still make them, and each way out of the
// wait puts `saved` back first.
class KeyWait {
 public:
  KeyWait(int tty, const termios& saved, SignalRelay& relay) : tty_(tty), saved_(saved), relay_(relay) {
    single_ = saved;
    single_.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    single_.c_cc[VMIN] = 1;
    single_.c_cc[VTIME] = 0;
  }

  // Until a key is read, or the terminal reads nothing more.  A key typed
  // before the prompt does not count.
  void run() {
    SetModes(tty_, single_, TCSAFLUSH);
    while (!KeyRead()) ServiceSignals();
    SetModes(tty_, saved_, TCSAFLUSH);
  }

 private:
  // Blocks until the terminal or a signal has something; true once a key
  // has been taken or the terminal has gone.
  bool KeyRead() {
    pollfd fds[2] = {{tty_, POLLIN, 0}, {relay_.fd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return false;
    char byte = 0;
    const ssize_t got = ::read(tty_, &byte, 1);
    if (got >= 0) return true;  // a key, or the end of the terminal
    return errno != EINTR && errno != EAGAIN;
  }

  // The handlers only record; the modes are given back here.  After Ctrl-Z
  // and fg the shell has the terminal in its own line mode: it is set again,
  // keeping what was typed meanwhile.
  void ServiceSignals() {
    const SignalEvents e = relay_.Take();
    if (e.terminate != 0) {
      SetModes(tty_, saved_, TCSANOW);
      [[maybe_unused]] const ssize_t ended = ::write(tty_, "\r\n", 2);
      relay_.Uninstall();
      SignalRelay::DieBy(e.terminate);
    }
    if (e.suspend) {
      SetModes(tty_, saved_, TCSANOW);
      relay_.StopSelf();
    }
    if (e.suspend || e.resumed) SetModes(tty_, single_, TCSANOW);
  }

  int tty_;
  termios saved_;
  termios single_{};
  SignalRelay& relay_;
};

}  // namespace

void TerminalPause::wait(std::ostream& out) {
  const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
  termios saved{};
  if (::tcgetattr(tty, &saved) != 0) {
    ::close(tty);
    return;
  }
  out.flush();
  static constexpr char kPrompt[] = "Press any key to continue . . .";
  [[maybe_unused]] const ssize_t shown = ::write(tty, kPrompt, sizeof kPrompt - 1);
  // Only the modes changed: a crash puts them back and writes nothing.
  if (Result<std::unique_ptr<SignalRelay>> relay = SignalRelay::Install(tty, saved, {}); relay.ok()) {
    KeyWait(tty, saved, *relay.value()).run();
  }
  [[maybe_unused]] const ssize_t ended = ::write(tty, "\r\n", 2);
  ::close(tty);
}

}  // namespace velt::vcmd
