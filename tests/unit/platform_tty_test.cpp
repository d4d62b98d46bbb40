// Raw mode and its undo, on a real pseudo-terminal made the controlling
// terminal of a child process, as /dev/tty is for VELT.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/tty.h"

namespace velt {
namespace {

TEST(Tty, MakeRawTurnsOffEverythingThatWouldEatAKey) {
  termios cooked{};
  cooked.c_iflag = ICRNL | IXON | BRKINT | ISTRIP;
  cooked.c_oflag = OPOST | ONLCR;
  cooked.c_lflag = ECHO | ICANON | ISIG | IEXTEN | ECHOE;
  cooked.c_cflag = CS7 | PARENB | CREAD;
  const termios raw = MakeRaw(cooked);
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u) << "no echo, no lines, Ctrl-C and Ctrl-Z are keys";
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON | ISTRIP | BRKINT), 0u) << "CR stays CR, Ctrl-S and Ctrl-Q are keys";
  EXPECT_EQ(raw.c_oflag & OPOST, 0u);
  EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(raw.c_cflag & CREAD, static_cast<tcflag_t>(CREAD));
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
}

// In a child: a new session whose controlling terminal is the pty slave;
// take the terminal, check raw mode, give it back, check the modes are the
// original ones; read the size the parent set, and fail to read none.  The
// exit status tells which step failed.
[[noreturn]] void TakeAndGiveInChild(const char* slaveName) {
  if (::setsid() < 0) ::_exit(10);
  const int slave = ::open(slaveName, O_RDWR);  // becomes the controlling terminal
  if (slave < 0) ::_exit(11);
  termios before{};
  ::tcgetattr(slave, &before);
  auto opened = Tty::Open();
  if (!opened.ok()) ::_exit(12);
  Tty& tty = *opened.value();
  tty.Take();
  termios during{};
  ::tcgetattr(slave, &during);
  if ((during.c_lflag & (ECHO | ICANON | ISIG)) != 0) ::_exit(13);
  tty.Give(true);
  tty.Give(true);  // twice is harmless
  termios after{};
  ::tcgetattr(slave, &after);
  if (after.c_lflag != before.c_lflag || after.c_iflag != before.c_iflag || after.c_oflag != before.c_oflag ||
      std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc) != 0)
    ::_exit(14);
  const auto size = tty.Size();
  if (!size.ok() || size.value().cols != 100 || size.value().rows != 30) ::_exit(15);
  const winsize none{};
  ::ioctl(slave, TIOCSWINSZ, &none);
  if (tty.Size().ok()) ::_exit(16);
  ::_exit(0);
}

std::string ReadAll(int fd) {
  std::string out;
  char buffer[512];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 200) > 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

TEST(Tty, TakeSetsRawModeAndGiveRestoresTheModesFound) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slaveName = ::ptsname(master);
  const winsize size{30, 100, 0, 0};
  ASSERT_EQ(::ioctl(master, TIOCSWINSZ, &size), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) TakeAndGiveInChild(slaveName.c_str());
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::string written = ReadAll(master);
  ::close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "10 setsid, 11 open, 12 Tty::Open, 13 not raw, 14 modes not restored, 15 wrong size, 16 a size of none";
  const auto take = written.find(kTakeTerminal);
  const auto give = written.find(kGiveTerminal);
  EXPECT_NE(take, std::string::npos) << "autowrap off sent";
  EXPECT_NE(give, std::string::npos) << "autowrap on sent";
  EXPECT_LT(take, give);
  EXPECT_EQ(written.find(kGiveTerminal, give + 1), std::string::npos) << "given back once";
}

// The terminal's failure and the console's, as the programs print it.
TEST(Tty, NoControllingTerminalIsAnErrorWithoutOutput) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setsid();  // a new session has no controlling terminal
    const auto tty = Tty::Open();
    const auto console = Console::Open("velt");
    const bool failed = !tty.ok() && tty.status().err() == ENXIO && !console.ok();
    const std::string report = (console.ok() ? "opened" : OpenFailureText(console.status())) + "\n";
    [[maybe_unused]] const ssize_t n = ::write(out[1], report.data(), report.size());
    ::_exit(failed ? 0 : 1);
  }
  ::close(out[1]);
  const std::string report = ReadAll(out[0]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the terminal failed with ENXIO, and so did the console: " << report;
  EXPECT_EQ(report, std::string("no terminal: cannot open /dev/tty (") + std::strerror(ENXIO) + ")\n");
}

}  // namespace
}  // namespace velt
