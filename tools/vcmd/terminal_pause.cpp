#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "print_command.h"

namespace velt::vcmd {

namespace {

bool read_one_byte(int fd) {
  char byte = 0;
  while (true) {
    const ssize_t got = ::read(fd, &byte, 1);
    if (got >= 0 || errno != EINTR) return got == 1;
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
    read_one_byte(tty);
    ::tcsetattr(tty, TCSAFLUSH, &saved);
  }
  [[maybe_unused]] const ssize_t ended = ::write(tty, "\r\n", 2);
  ::close(tty);
}

}  // namespace velt::vcmd
