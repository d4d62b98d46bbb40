#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "print_command.h"

namespace velt::vcmd {

namespace {

// Its only work is to end the read that SIGCONT resumes, so that the
// terminal's mode can be set again.
void on_continue(int) {}

// While it lives, SIGCONT interrupts a read instead of resuming it.
class ContinueInterrupts {
 public:
  ContinueInterrupts() {
    struct sigaction action {};
    action.sa_handler = on_continue;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART
    sigaction(SIGCONT, &action, &old_);
  }
  ContinueInterrupts(const ContinueInterrupts&) = delete;
  ContinueInterrupts& operator=(const ContinueInterrupts&) = delete;
  ~ContinueInterrupts() { sigaction(SIGCONT, &old_, nullptr); }

 private:
  struct sigaction old_ {};
};

// Reads one key in single-key mode. After Ctrl-Z and fg the shell has given
// the terminal back in its own line mode, so the mode is set again after
// every interruption, keeping what was typed meanwhile (TCSANOW).
void read_one_key(int tty, const termios& single) {
  const ContinueInterrupts interrupts;
  char byte = 0;
  while (true) {
    const ssize_t got = ::read(tty, &byte, 1);
    if (got >= 0 || errno != EINTR) return;
    while (::tcsetattr(tty, TCSANOW, &single) != 0) {
      if (errno != EINTR) return;
    }
  }
}

}  // namespace

void TerminalPause::wait(std::ostream& out) {
  const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
  termios saved {};
  if (::tcgetattr(tty, &saved) != 0) {
    ::close(tty);
    return;
  }
  out.flush();
  static constexpr char kPrompt[] = "Press any key to continue . . .";
  [[maybe_unused]] const ssize_t shown = ::write(tty, kPrompt, sizeof kPrompt - 1);
  termios single = saved;
  single.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  single.c_cc[VMIN] = 1;
  single.c_cc[VTIME] = 0;
  if (::tcsetattr(tty, TCSAFLUSH, &single) == 0) {
    read_one_key(tty, single);
    ::tcsetattr(tty, TCSAFLUSH, &saved);
  }
  [[maybe_unused]] const ssize_t ended = ::write(tty, "\r\n", 2);
  ::close(tty);
}

}  // namespace velt::vcmd
