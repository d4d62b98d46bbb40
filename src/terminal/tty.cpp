/*
 * Finds a terminal, saves its modes, and switches it between those and raw mode. Open settles the
 * descriptor and reads the modes before a Tty exists; Take derives raw mode from that saved copy
 * and Give puts the copy back, with raw_ telling whether there is anything to undo. Output goes
 * through Write, which keeps a failure in lostBy_ instead of returning it.
 */
#include "terminal/tty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace velt {

namespace {

constexpr std::string_view kTakeWithMouse = "\x1b[?7l\x1b[?25h\x1b[?2004h\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kTakeWithoutMouse = "\x1b[?7l\x1b[?25h\x1b[?2004h";
constexpr std::string_view kGiveWithMouse = "\x1b[?2026l\x1b[?1006l\x1b[?1000l\x1b[?2004l\x1b[?7h";
constexpr std::string_view kGiveWithoutMouse = "\x1b[?2026l\x1b[?2004l\x1b[?7h";

// Compares the devices behind the descriptors, not their names; a descriptor that fstat rejects
// matches nothing.
bool SameTerminal(int a, int b) {
  struct stat first {
  }, second{};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

// Standard input's terminal, when standard output is the same one: opened
// anew by its name, so that no flag set on it reaches standard input, or
// else standard input itself when that is open for reading and writing (a
// terminal of another user, after su, cannot be opened by name).
Result<int> StandardStreamsTerminal(int ttyErr) {
  const std::string why = std::string("no terminal: cannot open /dev/tty (") + std::strerror(ttyErr) + "), and ";
  const bool in = ::isatty(STDIN_FILENO) != 0, out = ::isatty(STDOUT_FILENO) != 0;
  if (!in && !out) return Status::Failed("no terminal: cannot open /dev/tty", ttyErr);
  if (!out) return Status::Failed(why + "standard output is not a terminal", 0);
  if (!in) return Status::Failed(why + "standard input is not a terminal", 0);
  if (!SameTerminal(STDIN_FILENO, STDOUT_FILENO))
    return Status::Failed(why + "standard input and output are two terminals", 0);
  const char* name = ::ttyname(STDIN_FILENO);
  int fd = name != nullptr ? ::open(name, O_RDWR | O_CLOEXEC | O_NOCTTY) : -1;
  // The duplicate gets number 3 or higher, and closing it later leaves standard input open.
  if (fd < 0 && (::fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) == O_RDWR) fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
  if (fd < 0) return Status::Failed(why + "standard input's terminal is not open for writing", 0);
  return fd;
}

}  // namespace

std::string_view TakeTerminal(bool mouse) { return mouse ? kTakeWithMouse : kTakeWithoutMouse; }
std::string_view GiveTerminal(bool mouse) { return mouse ? kGiveWithMouse : kGiveWithoutMouse; }

std::string CrashRestore(bool mouse) {
  std::string bytes(GiveTerminal(mouse));
  bytes.append(kResetColours);
  // The carriage return is explicit because raw mode turns OPOST off, and a bare newline would
  // then stay in the same column.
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
  int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  const bool controlling = fd >= 0;
  if (!controlling) {
    // errno still holds the failed open's reason here; the calls inside would overwrite it, so it
    // goes in as an argument.
    const Result<int> streams = StandardStreamsTerminal(errno);
    if (!streams.ok()) return streams.status();
    fd = streams.value();
  }
  termios original{};
  if (::tcgetattr(fd, &original) != 0) {
    // The status is built first because close may change errno.
    const Status failed = Status::FromErrno(controlling ? "no terminal: /dev/tty" : "no terminal: standard input");
    ::close(fd);
    return failed;
  }
  return std::unique_ptr<Tty>(new Tty(fd, controlling, original, mouse));
}

Tty::~Tty() {
  Give(true);
  ::close(fd_);
}

void Tty::Take() {
  // Built from the saved modes, not the current ones, so a repeated call starts from the same
  // base.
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
  // TCSADRAIN lets the sequences written above leave before the modes change; a signal during that
  // wait only restarts it.
  while (::tcsetattr(fd_, TCSADRAIN, &original_) != 0 && errno == EINTR) {
  }
  raw_ = false;
}

// A short write resumes where it stopped: if 4 of 10 bytes are taken, the next pass offers the
// other 6. An error other than EINTR drops the rest.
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
  // The ioctl can succeed and still report zeros, so a size that is returned has both dimensions
  // above zero.
  if (ws.ws_col == 0 || ws.ws_row == 0) return Status::Failed("the terminal gives no size", 0);
  return TerminalSize{ws.ws_col, ws.ws_row};
}

}  // namespace velt
