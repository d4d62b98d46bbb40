#include "terminal/tty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace velt {

namespace {

constexpr std::string_view kTakeWithMouse = "\x1b[?7l\x1b[?25h\x1b[?2004h\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kTakeWithoutMouse = "\x1b[?7l\x1b[?25h\x1b[?2004h";
constexpr std::string_view kGiveWithMouse = "\x1b[?2026l\x1b[?1006l\x1b[?1000l\x1b[?2004l\x1b[?7h";
constexpr std::string_view kGiveWithoutMouse = "\x1b[?2026l\x1b[?2004l\x1b[?7h";

}  // namespace

std::string_view TakeTerminal(bool mouse) { return mouse ? kTakeWithMouse : kTakeWithoutMouse; }
std::string_view GiveTerminal(bool mouse) { return mouse ? kGiveWithMouse : kGiveWithoutMouse; }

std::string CrashRestore(bool mouse) {
  std::string bytes(GiveTerminal(mouse));
  bytes.append(kResetColours);
  bytes.append("\x1b[?25h\r\n");
  return bytes;
}

termios MakeRaw(const termios& original) {
  termios t = original;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

Result<std::unique_ptr<Tty>> Tty::Open(bool mouse) {
  const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Status::FromErrno("no terminal: cannot open /dev/tty");
  termios original{};
  if (::tcgetattr(fd, &original) != 0) {
    const Status failed = Status::FromErrno("no terminal: /dev/tty");
    ::close(fd);
    return failed;
  }
  return std::unique_ptr<Tty>(new Tty(fd, original, mouse));
}

Tty::~Tty() {
  Give(true);
  ::close(fd_);
}

void Tty::Take() {
  const termios raw = MakeRaw(original_);
  while (::tcsetattr(fd_, TCSADRAIN, &raw) != 0 && errno == EINTR) {
  }
  Write(TakeTerminal(mouse_));
  raw_ = true;
}

void Tty::Give(bool resetColours) {
  if (!raw_) return;
  Write(GiveTerminal(mouse_));
  if (resetColours) Write(kResetColours);
  while (::tcsetattr(fd_, TCSADRAIN, &original_) != 0 && errno == EINTR) {
  }
  raw_ = false;
}

void Tty::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) lostBy_ = errno;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

Result<TerminalSize> Tty::Size() const {
  winsize ws{};
  if (::ioctl(fd_, TIOCGWINSZ, &ws) != 0) return Status::FromErrno("the terminal's size");
  if (ws.ws_col == 0 || ws.ws_row == 0) return Status::Failed("the terminal gives no size", 0);
  return TerminalSize{ws.ws_col, ws.ws_row};
}

}  // namespace velt
