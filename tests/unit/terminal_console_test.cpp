// The mouse and paste modes of the console on a real pseudo-terminal, made
// the controlling terminal of a child process as /dev/tty is for VELT: on
// while the console owns the terminal, off around an outside program and
// at the end, and the mouse left alone with VELT_MOUSE=0.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "harness/pty.h"
#include "terminal/console.h"
#include "terminal/tty.h"

namespace velt {
namespace {

// In the child: the terminal taken, an outside program run, the terminal
// given back.  COMSPEC is echo, which writes "/C outside program".
[[noreturn]] void RunProgramInChild(int slave, const char* veltMouse) {
  if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(10);
  if (veltMouse)
    ::setenv("VELT_MOUSE", veltMouse, 1);
  else
    ::unsetenv("VELT_MOUSE");
  ::setenv("COMSPEC", "echo", 1);
  ::setenv("TERM", "xterm", 1);  // whatever the tests run under can show a full screen
  auto opened = Console::Open("velt");
  if (!opened.ok()) ::_exit(11);
  opened.value()->runner().Run("outside program");
  opened.value()->Restore();
  ::_exit(0);
}

// Taken, given back for the program, taken again, given back at the end:
// each time with the mouse, unless VELT_MOUSE=0 leaves it alone.
TEST(Console, MouseAndPasteAreOnOnlyWhileTheConsoleOwnsTheTerminal) {
  for (const char* veltMouse : {static_cast<const char*>(nullptr), "1", "0"}) {
    SCOPED_TRACE(veltMouse ? veltMouse : "VELT_MOUSE unset");
    const bool mouse = veltMouse == nullptr || std::string(veltMouse) != "0";
    test::Pty pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(pty.SetSize(80, 25));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) RunProgramInChild(pty.slave(), veltMouse);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "10 no controlling terminal, 11 no console";
    const std::string written = pty.ReadWritten();
    const std::size_t take = written.find(TakeTerminal(mouse));
    const std::size_t give = written.find(GiveTerminal(mouse), take);
    const std::size_t program = written.find("/C outside program", give);
    const std::size_t again = written.find(TakeTerminal(mouse), program);
    const std::size_t end = written.find(GiveTerminal(mouse), again);
    EXPECT_NE(take, std::string::npos);
    EXPECT_NE(give, std::string::npos);
    EXPECT_NE(program, std::string::npos) << "given back before the program";
    EXPECT_NE(again, std::string::npos) << "taken again after it";
    EXPECT_NE(end, std::string::npos) << "given back at the end";
    EXPECT_EQ(written.find("\x1b[?1000") == std::string::npos, !mouse) << "the mouse is the terminal's";
  }
}

}  // namespace
}  // namespace velt
