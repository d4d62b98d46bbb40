// The console's answer to "is an input waiting?", on a real pseudo-terminal
// made the controlling terminal of a child process: bytes the terminal
// holds count as well as bytes already read, half a sequence or a lone ESC
// does not, Ctrl-Z is never waiting, a click and a paste wait as keys do,
// and an input looked at is still read, but not by the screen after an
// outside program.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <variant>
#include <vector>

#include "harness/pty.h"
#include "pc/keys.h"
#include "screen/screen_frame.h"
#include "terminal/console.h"

namespace velt {
namespace {

// What the parent types when the child asks for step n.
const std::vector<std::string> kTyped{
    "\x1b[C\x1b[Dq", "\x1b[", "A", "\x1b", "x\x1a", "y", "\x1b[<0;5;3M\x1b[200~hi\x1b[201~"};

// The child asks for the bytes of `step` and waits until the terminal has them.
bool Typed(int ask, int slave, int step) {
  const char n = static_cast<char>(step);
  if (::write(ask, &n, 1) != 1) return false;
  pollfd p{slave, POLLIN, 0};
  return ::poll(&p, 1, 5000) == 1;
}

// The key read next; empty for a mouse event or a paste.
std::string KeyOf(Keyboard& k) {
  const InputEvent event = k.ReadEvent();
  const auto* key = std::get_if<KeyEvent>(&event);
  return key != nullptr ? key->key : std::string();
}

bool IsClickAt(const InputEvent& event, int row, int col) {
  const auto* mouse = std::get_if<MouseEvent>(&event);
  return mouse != nullptr && mouse->button == MouseButton::Left && mouse->row == row && mouse->column == col;
}

// In the child: each step's keys checked through the console; the exit
// status tells which check failed.
[[noreturn]] void CheckInChild(int slave, int ask) {
  if (::setsid() < 0) ::_exit(10);
  if (::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(11);
  ::setenv("COMSPEC", "/bin/true", 1);
  ::setenv("TERM", "xterm", 1);
  auto opened = Console::Open("velt");
  if (!opened.ok()) ::_exit(12);
  Keyboard& k = opened.value()->keyboard();
  const std::string right = ExtendedKey(kScanRight), left = ExtendedKey(kScanLeft), up = ExtendedKey(kScanUp);

  if (k.InputReady()) ::_exit(20);  // nothing typed yet
  if (!Typed(ask, slave, 0)) ::_exit(21);
  if (!k.InputReady() || KeyOf(k) != right) ::_exit(22);  // read from the terminal by the question
  if (!k.InputReady() || !k.InputReady() || KeyOf(k) != left) ::_exit(23);
  opened.value()->presenter().Show(ScreenFrame{});  // showing loses no key
  if (!k.InputReady() || KeyOf(k) != "q" || k.InputReady()) ::_exit(24);

  if (!Typed(ask, slave, 1) || k.InputReady()) ::_exit(30);  // half of Up
  if (!Typed(ask, slave, 2) || !k.InputReady() || KeyOf(k) != up) ::_exit(31);

  if (!Typed(ask, slave, 3) || k.InputReady()) ::_exit(40);  // ESC waits for more
  if (KeyOf(k) != "\x1b") ::_exit(41);

  if (!Typed(ask, slave, 4) || !k.InputReady() || KeyOf(k) != "x") ::_exit(50);
  if (k.InputReady()) ::_exit(51);          // Ctrl-Z, behind the screen shown first
  opened.value()->runner().Run("program");  // keys typed for the screen before it are dropped
  if (!Typed(ask, slave, 5) || !k.InputReady() || KeyOf(k) != "y") ::_exit(52);

  // A click and a paste wait as keys do, and come as themselves.
  if (!Typed(ask, slave, 6) || !k.InputReady() || !IsClickAt(k.ReadEvent(), 3, 5)) ::_exit(60);
  if (!k.InputReady() || !std::holds_alternative<PasteEvent>(k.ReadEvent())) ::_exit(61);
  if (k.InputReady()) ::_exit(62);
  opened.value()->Restore();
  ::_exit(0);
}

TEST(TerminalConsole, InputReadyAnswersFromTheDecoderAndTheTerminal) {
  test::Pty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.SetSize(80, 25));
  const int master = pty.master();
  int ask[2];
  ASSERT_EQ(::pipe(ask), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ask[0]);
    CheckInChild(pty.slave(), ask[1]);
  }
  ::close(ask[1]);
  // Types each step asked for, and takes what the child writes meanwhile.
  for (;;) {
    pollfd fds[2] = {{ask[0], POLLIN, 0}, {master, POLLIN, 0}};
    if (::poll(fds, 2, 10000) <= 0) {
      ::kill(pid, SIGKILL);
      ADD_FAILURE() << "the child hangs";
      break;
    }
    char buffer[4096];
    if ((fds[1].revents & POLLIN) != 0 && ::read(master, buffer, sizeof buffer) < 0) break;
    if (fds[0].revents == 0) continue;
    char step = 0;
    if (::read(ask[0], &step, 1) != 1) break;
    const std::string& bytes = kTyped.at(static_cast<std::size_t>(step));
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  ::close(ask[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1x setup, 2x keys typed ahead, 3x half a sequence, 4x a lone ESC, "
                                       "5x Ctrl-Z and an outside program, 6x a click and a paste";
}

// While the terminal is too small, a wait for input or a wake answers the
// notice's keys as a key wait does: a key rings, Q leaves.
TEST(TerminalConsole, AwaitInputAnswersTheNoticesKeys) {
  test::Pty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.SetSize(70, 20));
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setsid() < 0 || ::ioctl(pty.slave(), TIOCSCTTY, 0) != 0) ::_exit(10);
    ::setenv("TERM", "xterm", 1);
    auto opened = Console::Open("velt");
    if (!opened.ok()) ::_exit(11);
    opened.value()->presenter().Show(ScreenFrame{});  // the notice
    try {
      for (int second = 0; second < 5; ++second)
        if (opened.value()->keyboard().AwaitInput(-1, 1000)) ::_exit(12);  // a key waiting for the screen
      ::_exit(13);
    } catch (const LeftAtNotice&) {
      opened.value()->Restore();
      ::_exit(0);
    }
  }
  const std::string notice = pty.ReadUntil("Q leaves", 5000);
  ASSERT_EQ(::write(pty.master(), "x", 1), 1);
  const std::string rung = pty.ReadUntil("\a", 5000);
  ASSERT_EQ(::write(pty.master(), "q", 1), 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_NE(notice.find("Q leaves"), std::string::npos);
  EXPECT_NE(rung.find('\a'), std::string::npos) << "no tone for a key at the notice";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 setup, 11 no console, 12 a key kept for the screen, 13 Q not answered";
}

}  // namespace
}  // namespace velt
