// Around an outside program, a Ctrl-C or Ctrl-\ typed in a flood of keys
// must not end VELT: SIGINT and SIGQUIT are ignored before the terminal
// leaves raw mode, and until raw mode is back.  A process that is not in
// the terminal's foreground is stopped by SIGTTOU when it changes the
// terminal's modes, so the test moves the console to the background just
// before each change and looks at its signals while it stands stopped there.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "harness/in_child.h"
#include "harness/pty.h"
#include "harness/temp_folder.h"
#include "terminal/console.h"

namespace velt {
namespace {

// Whether `sig` is ignored by process `pid`, from its SigIgn mask.
bool Ignored(pid_t pid, int sig) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigIgn:")) return ((std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1) != 0;
  return false;
}

void Wait(int fd) {
  char byte = 0;
  [[maybe_unused]] const ssize_t n = ::read(fd, &byte, 1);
}

void Tell(int fd) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
}

// The console under test, in a process group of its own that starts as the
// terminal's foreground: it is opened, says so, and runs one command line
// when told.
[[noreturn]] void RunOneLine(int opened, int go) {
  ::setpgid(0, 0);
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  ::tcsetpgrp(tty, ::getpgrp());  // SIGTTOU is still ignored, as the test has it
  ::close(tty);
  ::signal(SIGTTOU, SIG_DFL);
  Result<std::unique_ptr<Console>> console = Console::Open("velt");
  if (!console.ok()) ::_exit(2);
  Tell(opened);
  Wait(go);
  console.value()->runner().Run("DIR");
  console.value()->Restore();
  ::_exit(0);
}

// Waits for the console to stop at a change of the terminal's modes, says
// whether both signals were ignored then, and lets it go on in the foreground.
std::string AtTheModeChange(int terminal, pid_t console) {
  int status = 0;
  if (::waitpid(console, &status, WUNTRACED) != console || !WIFSTOPPED(status) || WSTOPSIG(status) != SIGTTOU)
    return "did not stop at a mode change";
  const bool ignored = Ignored(console, SIGINT) && Ignored(console, SIGQUIT);
  ::tcsetpgrp(terminal, console);
  ::kill(console, SIGCONT);
  return ignored ? "ignored" : "caught";
}

pid_t gConsole = 0;

// A console that never stops where it should fails the test instead of
// hanging it: it goes, with the outside program it runs.
void GiveUp(int) {
  ::kill(-gConsole, SIGKILL);
  ::_exit(3);
}

// The test's side, in a session of its own on a pseudo-terminal: the
// console is moved to the background before each change of the modes.
std::string WatchTheConsole(const std::string& ran, const std::string& go) {
  // Kept to the process's end: closing the master would hang up the session.
  static const test::Pty pty;
  const int terminal = pty.ok() ? pty.BecomeControllingTerminal() : -1;
  if (terminal < 0) return "no terminal";
  ::signal(SIGTTOU, SIG_IGN);
  int opened[2], start[2];
  if (::pipe(opened) != 0 || ::pipe(start) != 0) return "no pipe";
  gConsole = ::fork();
  if (gConsole == 0) RunOneLine(opened[1], start[0]);
  ::signal(SIGALRM, GiveUp);
  ::alarm(30);
  Wait(opened[0]);
  ::tcsetpgrp(terminal, ::getpgrp());
  Tell(start[1]);
  std::string seen = "leaving raw mode: " + AtTheModeChange(terminal, gConsole);
  std::ifstream(ran).ignore();  // the outside program runs
  ::tcsetpgrp(terminal, ::getpgrp());
  std::ofstream(go) << "\n";
  seen += ", raw mode back: " + AtTheModeChange(terminal, gConsole);
  int status = 0;
  ::waitpid(gConsole, &status, 0);
  return seen + (WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ", ended" : ", failed");
}

TEST(OutsideProgram, InterruptAndQuitAreIgnoredWhileTheTerminalIsNotRaw) {
  test::TempFolder folder;
  const std::string ran = folder.Path("ran"), go = folder.Path("go");
  ASSERT_EQ(::mkfifo(ran.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
  // The outside program says that it runs, then ends when it is told.
  const std::string comspec =
      folder.Write("cmd", "#!/bin/sh\necho ran > '" + ran + "'\nread line < '" + go + "'\n", 0755);
  const std::string said = test::InChild([&] {
    ::setenv("COMSPEC", comspec.c_str(), 1);
    return WatchTheConsole(ran, go);
  });
  EXPECT_EQ(said, "leaving raw mode: ignored, raw mode back: ignored, ended");
}

}  // namespace
}  // namespace velt
