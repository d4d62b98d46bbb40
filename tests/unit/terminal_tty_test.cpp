// Raw mode and its undo, on a real pseudo-terminal made the controlling
// terminal of a child process, as /dev/tty is for VELT.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "harness/pty.h"
#include "terminal/console.h"
#include "terminal/tty.h"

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

// The private modes a terminal holds, as the strings set and reset them.
using Modes = std::map<int, bool>;

Modes Apply(Modes modes, std::string_view bytes) {
  for (std::size_t at = bytes.find("\x1b[?"); at != std::string_view::npos; at = bytes.find("\x1b[?", at + 1)) {
    std::size_t end = at + 3;
    int mode = 0;
    for (; end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9'; ++end) mode = mode * 10 + (bytes[end] - '0');
    if (end < bytes.size() && (bytes[end] == 'h' || bytes[end] == 'l'))
      modes[mode] = bytes[end] == 'h';
    else
      ADD_FAILURE() << "not one mode set or reset at byte " << at;
  }
  return modes;
}

// Autowrap (7), the cursor (25), frames (2026), bracketed paste (2004), and
// the mouse's button reports (1000) in the SGR form (1006).  Whatever the
// terminal had for the mouse before stays when the mouse is left to it.
TEST(Tty, WhatTakingTurnsOnGivingAndTheCrashRestoreTurnOff) {
  for (bool mouse : {true, false}) {
    for (bool terminalMouse : {false, true}) {
      SCOPED_TRACE(std::string(mouse ? "with" : "without") + " the mouse, the terminal's " +
                   (terminalMouse ? "on" : "off"));
      const Modes found{
          {7, true}, {25, true}, {2026, false}, {2004, false}, {1000, terminalMouse}, {1006, terminalMouse}};
      Modes taken = found;
      taken[7] = false;
      taken[2004] = true;
      if (mouse) taken[1000] = taken[1006] = true;
      EXPECT_EQ(Apply(found, TakeTerminal(mouse)), taken);
      const Modes given = Apply(taken, GiveTerminal(mouse));
      const Modes crashed = Apply(taken, CrashRestore(mouse));
      Modes back = found;
      if (mouse) back[1000] = back[1006] = false;  // as a terminal starts
      EXPECT_EQ(given, back);
      EXPECT_EQ(crashed, back);
    }
  }
  EXPECT_TRUE(CrashRestore(true).ends_with(std::string(kResetColours) + "\x1b[?25h\r\n"));
}

// In a child: a new session whose controlling terminal is the pty slave;
// take the terminal, check raw mode, give it back, check the modes are the
// original ones; read the size the parent set, and fail to read none.  The
// exit status tells which step failed.
[[noreturn]] void TakeAndGiveInChild(const test::Pty& pty) {
  const int slave = pty.BecomeControllingTerminal();
  if (slave < 0) ::_exit(11);
  termios before{};
  ::tcgetattr(slave, &before);
  auto opened = Tty::Open(true);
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

// Everything until the writing end is closed (a terminal's master reads
// EIO then), however slowly the writer comes to it.
std::string ReadToEnd(int fd) {
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// What the terminal holds now and until it has been quiet for a while.
std::string ReadWaiting(int fd) {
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
  test::Pty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.SetSize(100, 30));
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) TakeAndGiveInChild(pty);
  pty.CloseSlave();
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::string written = ReadToEnd(pty.master());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "11 setsid or open, 12 Tty::Open, 13 not raw, 14 modes not restored, 15 wrong size, 16 a size of none";
  const auto take = written.find(TakeTerminal(true));
  const auto give = written.find(GiveTerminal(true));
  EXPECT_NE(take, std::string::npos) << "autowrap off sent";
  EXPECT_NE(give, std::string::npos) << "autowrap on sent";
  EXPECT_LT(take, give);
  EXPECT_EQ(written.find(GiveTerminal(true), give + 1), std::string::npos) << "given back once";
}

// The terminal's failure and the console's, as the programs print it.
TEST(Tty, NoControllingTerminalIsAnErrorWithoutOutput) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setsid();  // a new session has no controlling terminal
    const auto tty = Tty::Open(true);
    const auto console = Console::Open("velt");
    const bool failed = !tty.ok() && tty.status().err() == ENXIO && !console.ok();
    const std::string report = (console.ok() ? "opened" : OpenFailureText(console.status())) + "\n";
    [[maybe_unused]] const ssize_t n = ::write(out[1], report.data(), report.size());
    ::_exit(failed ? 0 : 1);
  }
  ::close(out[1]);
  const std::string report = ReadToEnd(out[0]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the terminal failed with ENXIO, and so did the console: " << report;
  EXPECT_EQ(report, std::string("no terminal: cannot open /dev/tty (") + std::strerror(ENXIO) + ")\n");
}

// Without a controlling terminal (a new session has none), standard input
// and output serve when they are the same terminal; else the failure says
// which of them is not one, or only that /dev/tty is not there, as ever
// when neither is.
TEST(Tty, WithoutAControllingTerminalStandardInputAndOutputServe) {
  test::Pty first, second;
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(second.ok());
  ASSERT_TRUE(first.SetSize(100, 30));
  const std::string why = std::string("no terminal: cannot open /dev/tty (") + std::strerror(ENXIO) + "), and ";
  const struct {
    const char* name;
    std::string in, out;  // a terminal's name, "pipe" or "null"
    std::string said;     // empty: opened, not as the controlling terminal, the size that of `first`
  } cases[] = {
      {"both the terminal", first.SlaveName(), first.SlaveName(), ""},
      {"standard output a file", first.SlaveName(), "pipe", why + "standard output is not a terminal"},
      {"standard input not a terminal", "null", first.SlaveName(), why + "standard input is not a terminal"},
      {"two terminals", first.SlaveName(), second.SlaveName(), why + "standard input and output are two terminals"},
      {"neither", "null", "pipe", std::string("no terminal: cannot open /dev/tty (") + std::strerror(ENXIO) + ")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int report[2], sink[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::pipe(sink), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::setsid();  // no controlling terminal
      const auto stream = [&](const std::string& what, int flags) {
        if (what == "pipe") return sink[1];
        return ::open(what == "null" ? "/dev/null" : what.c_str(), flags | O_NOCTTY);
      };
      ::dup2(stream(c.in, O_RDWR), STDIN_FILENO);
      ::dup2(stream(c.out, O_RDWR), STDOUT_FILENO);
      const auto tty = Tty::Open(true);
      std::string said;
      if (!tty.ok())
        said = OpenFailureText(tty.status());
      else if (tty.value()->controlling())
        said = "opened as the controlling terminal";
      else if (!tty.value()->Size().ok() || tty.value()->Size().value().cols != 100)
        said = "not the terminal";
      [[maybe_unused]] const ssize_t n = ::write(report[1], said.data(), said.size());
      ::_exit(0);
    }
    ::close(report[1]);
    ::close(sink[1]);
    const std::string said = ReadToEnd(report[0]);
    ::close(report[0]);
    EXPECT_EQ(ReadToEnd(sink[0]), "") << "written to standard output";
    ::close(sink[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(said, c.said);
  }
}

// A terminal that is gone may be seen first by a write, the tone or a
// frame: the next key wait ends the session as a lost terminal, naming the
// write.  The hangup that closing the terminal sends is ignored here, so
// that only the failed write tells.
TEST(Console, AWriteThatFailsEndsTheSessionAtTheNextKeyWait) {
  test::Pty pty;
  ASSERT_TRUE(pty.ok());
  int out[2], opened[2], gone[2];
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::pipe(opened), 0);
  ASSERT_EQ(::pipe(gone), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pty.master());  // only the test's end hangs the terminal up
    ::signal(SIGHUP, SIG_IGN);
    std::string report = "no terminal";
    if (pty.BecomeControllingTerminal() >= 0) {
      auto console = Console::Open("ed", OutsideEnd::Report);
      char byte = 0;
      [[maybe_unused]] const ssize_t told = ::write(opened[1], "1", 1);
      [[maybe_unused]] const ssize_t closed = ::read(gone[0], &byte, 1);  // the terminal is gone now
      if (!console.ok()) {
        report = OpenFailureText(console.status());
      } else {
        console.value()->speaker().Tone(2000, 1);
        try {
          console.value()->keyboard().ReadEvent();
          report = "a key was read";
        } catch (const EndedFromOutside& end) {
          report = std::to_string(end.signal) + " " + end.what();
        }
      }
    }
    [[maybe_unused]] const ssize_t n = ::write(out[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(out[1]);
  char byte = 0;
  ASSERT_EQ(::read(opened[0], &byte, 1), 1);
  ReadWaiting(pty.master());
  pty.CloseMaster();
  ASSERT_EQ(::write(gone[1], "1", 1), 1);
  const std::string report = ReadToEnd(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(report, std::to_string(SIGHUP) + " writing to the terminal: " + std::strerror(EIO));
}

}  // namespace
}  // namespace velt
