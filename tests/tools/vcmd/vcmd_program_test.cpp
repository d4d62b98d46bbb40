// The real vcmd: how it finds programs, that it hands on their status and
// their words untouched, and PRINT's pause with and without a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "harness/child_process.h"
#include "harness/pty.h"
#include "harness/temp_folder.h"

namespace velt::vcmd {
namespace {

using test::ChildOptions;
using test::ChildResult;
using test::Pty;
using test::RunChild;
using test::TempFolder;
using test::WriteScript;

class VcmdProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    work.Write("WIRDAT", "delta\nAlpha\ncharlie\nbravo\n");
    // A decoy sortf on PATH: vcmd's own folder must win.
    WriteScript(bin.Path("sortf"), "echo decoy; exit 9");
    WriteScript(bin.Path("args"), "for a in \"$@\"; do echo \"[$a]\"; done; exit 3");
  }

  ChildResult vcmd(const std::string& line, std::vector<std::string> env = {}) {
    ChildOptions options;
    options.folder = work.path();
    options.env = std::move(env);
    options.env.push_back("PATH=" + bin.path() + ":/usr/bin:/bin");
    return RunChild({VCMD_BINARY, "/C", line}, options);
  }

  TempFolder work, bin;
};

TEST_F(VcmdProgram, FindsSortfBesideItselfByEitherName) {
  for (const char* line :
       {"SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF WIRDAT WIRDAT-U /+1,24", "sortf.com WIRDAT WIRDAT-U /+1,24"}) {
    const auto result = vcmd(line);
    EXPECT_EQ(result.status, 0) << line << ": " << result.err;
    EXPECT_EQ(result.out, "4 records sorted on columns 1 to 24 into WIRDAT-U\n") << line;
    EXPECT_EQ(work.Read("WIRDAT-U"), "Alpha\nbravo\ncharlie\ndelta\n");
  }
}

TEST_F(VcmdProgram, AnUnknownNameIsABadCommand) {
  const auto result = vcmd("NOSUCH.COM WIRDAT");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Bad command or file name\n");
  EXPECT_EQ(result.out, "");
}

// A program that is found but cannot be run is named, with an escape
// sequence in its name shown as text.
TEST_F(VcmdProgram, AProgramThatCannotRunIsNamedSafely) {
  bin.Write("bad\x1b[2jname", "not a program", 0755);
  const auto result = vcmd("BAD\x1b[2JNAME.COM WIRDAT");
  EXPECT_EQ(result.status, 126);
  EXPECT_EQ(result.err, "vcmd: cannot run " + bin.Path("bad?[2jname") + ": Exec format error\n");
}

TEST_F(VcmdProgram, HandsOnTheWordsUntouchedAndTheStatus) {
  const auto result = vcmd("ARGS.EXE $HOME a;b 'c *  WIRDAT* >x");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "[$HOME]\n[a;b]\n['c]\n[*]\n[WIRDAT*]\n[>x]\n");
  EXPECT_EQ(work.Names(), (std::vector<std::string>{"WIRDAT"})) << "a shell redirected something";
}

TEST_F(VcmdProgram, HandsOnAFailingSortfsStatusAndMessage) {
  const auto result = vcmd("SORTF MISSING WIRDAT-C /+50,53");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("cannot open MISSING"), std::string::npos) << result.err;
}

// Not a DOS message: vcmd's own failure, named as every program names it.
TEST_F(VcmdProgram, AProgramThatCannotStartIsNamedWith126) {
  bin.Write("broken", "neither a script nor a program\n", 0755);
  const auto result = vcmd("BROKEN.EXE WIRDAT");
  EXPECT_EQ(result.status, 126);
  EXPECT_EQ(result.err, "vcmd: cannot run " + bin.Path("broken") + ": " + std::strerror(ENOEXEC) + "\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(VcmdProgram, BuiltInsAnswerInAnyCase) {
  const auto copied = vcmd("copy WIRDAT WIRDAT-P");
  EXPECT_EQ(copied.status, 0) << copied.err;
  EXPECT_EQ(work.Read("WIRDAT-P"), work.Read("WIRDAT"));
  const auto listed = vcmd("Dir wirdat*");
  EXPECT_EQ(listed.status, 0);
  EXPECT_NE(listed.out.find("WIRDAT-P"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("2 file(s)"), std::string::npos) << listed.out;
}

// A pipe would block COPY in open, a device would fill the disk: only a
// regular file is copied, and the target stays as it was.
TEST_F(VcmdProgram, CopyRefusesASourceThatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo(work.Path("PIPE").c_str(), 0600), 0);
  for (const std::string& source : {work.Path("PIPE"), std::string("/dev/null")}) {
    const auto result = vcmd("COPY " + source + " WIRDAT");
    EXPECT_EQ(result.signal, 0) << source << ": blocked";
    EXPECT_EQ(result.status, 1) << source;
    EXPECT_EQ(result.err, "cannot read " + source + ": not a regular file\n") << source;
    EXPECT_EQ(result.out, "        0 file(s) copied\n") << source;
    EXPECT_EQ(work.Read("WIRDAT"), "delta\nAlpha\ncharlie\nbravo\n") << source;
    EXPECT_EQ(work.Names(), (std::vector<std::string>{"PIPE", "WIRDAT"})) << source;
  }
}

// Waits for a file whose name starts with `prefix` to be made in the folder
// watched by `watch`; false after 10 s.
bool WaitForFile(int watch, const std::string& prefix) {
  alignas(inotify_event) char events[4096];
  while (true) {
    pollfd fd{watch, POLLIN, 0};
    if (::poll(&fd, 1, 10000) <= 0) return false;
    const ssize_t got = ::read(watch, events, sizeof events);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

// A signal that ends COPY while it writes its temporary file: the file goes
// first, the target stays as it was, and COPY still ends by that signal.
TEST_F(VcmdProgram, CopyEndedByASignalLeavesNoTemporaryFile) {
  // Large enough, and the copy at the lowest priority, that the signal comes
  // while it writes even on a loaded machine.
  work.Write("BIG", std::string(128 << 20, 'x'));
  const std::string master = work.Read("WIRDAT");
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, work.path().c_str(), IN_CREATE), 0);
    std::promise<pid_t> pid;
    ChildOptions options;
    options.folder = work.path();
    options.nice = 19;
    options.started = [&](pid_t child) { pid.set_value(child); };
    // clang-format off
    auto running = std::async(std::launch::async, [&] { return RunChild({VCMD_BINARY, "/C", "COPY BIG WIRDAT"}, options); });
    // clang-format on
    const pid_t child = pid.get_future().get();
    EXPECT_TRUE(WaitForFile(watch, ".WIRDAT.")) << "no temporary file seen";
    ::kill(child, sig);
    const auto result = running.get();
    ::close(watch);
    EXPECT_EQ(result.signal, sig) << result.err;
    EXPECT_EQ(work.Read("WIRDAT"), master) << "signal " << sig;
    EXPECT_EQ(work.Names(), (std::vector<std::string>{"BIG", "WIRDAT"})) << "signal " << sig;
  }
}

TEST_F(VcmdProgram, AnEmptyLineDoesNothing) {
  const auto result = vcmd("");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out + result.err, "");
}

TEST_F(VcmdProgram, PrintQueuesWithTheSpoolerOnPath) {
  WriteScript(bin.Path("lp"), "echo \"$*\" > " + bin.Path("queued"));
  const auto result = vcmd("PRINT WIRDAT");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "WIRDAT is queued for printing (lp)\n");
  EXPECT_EQ(bin.Read("queued"), "WIRDAT\n");
}

TEST_F(VcmdProgram, PrintWithoutATerminalDoesNotWait) {
  const auto started = std::chrono::steady_clock::now();
  const auto result = vcmd("PRINT WIRDAT-X");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(result.signal, 0) << "killed while waiting";
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("PRINT: cannot print WIRDAT-X: File not found"), std::string::npos) << result.err;
}

TEST_F(VcmdProgram, PrintThatFailsWaitsForAKeyOnTheTerminalAndRestoresIt) {
  Pty pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
  ChildOptions options;
  options.folder = work.path();
  options.terminal = pty.slave();
  options.env = {"PATH=" + bin.path()};  // no spooler
  // clang-format off
  auto running = std::async(std::launch::async, [&] { return RunChild({VCMD_BINARY, "/C", "PRINT WIRDAT"}, options); });
  // clang-format on
  EXPECT_NE(pty.ReadUntil("Press any key", 10000).find("Press any key"), std::string::npos);
  EXPECT_EQ(running.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "did not wait";
  ASSERT_EQ(::write(pty.master(), "x", 1), 1);
  ASSERT_EQ(running.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "still waiting after the key";
  const auto result = running.get();
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no print spooler (lp or lpr) is installed"), std::string::npos) << result.err;
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

// Whether `check` holds within `ms`.
template <typename Check>
bool Within(int ms, Check check) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!check()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool SingleKeyMode(int tty) {
  termios modes{};
  return ::tcgetattr(tty, &modes) == 0 && (modes.c_lflag & (ICANON | ECHO)) == 0;
}

bool Stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto end_of_name = line.rfind(')');
  return end_of_name != std::string::npos && line.compare(end_of_name, 3, ") T") == 0;
}

// Ctrl-Z then fg: the shell gives the terminal back in its own (line) mode,
// so the pause must take a single key again, not wait for Enter.
TEST_F(VcmdProgram, PrintsPauseTakesASingleKeyAgainAfterAStopAndContinue) {
  Pty pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
  std::promise<pid_t> pid;
  ChildOptions options;
  options.folder = work.path();
  options.terminal = pty.slave();
  options.env = {"PATH=" + bin.path()};  // no spooler
  options.started = [&](pid_t child) { pid.set_value(child); };
  // clang-format off
  auto running = std::async(std::launch::async, [&] { return RunChild({VCMD_BINARY, "/C", "PRINT WIRDAT"}, options); });
  // clang-format on
  const pid_t child = pid.get_future().get();
  EXPECT_NE(pty.ReadUntil("Press any key", 10000).find("Press any key"), std::string::npos);
  ASSERT_TRUE(Within(10000, [&] { return SingleKeyMode(pty.slave()); }));
  ASSERT_EQ(::kill(child, SIGSTOP), 0);
  EXPECT_TRUE(Within(10000, [&] { return Stopped(child); }));
  ASSERT_EQ(::tcsetattr(pty.slave(), TCSANOW, &before), 0);  // as the shell does
  ASSERT_EQ(::kill(child, SIGCONT), 0);
  EXPECT_TRUE(Within(10000, [&] { return SingleKeyMode(pty.slave()); })) << "still in line mode";
  ASSERT_EQ(::write(pty.master(), "x", 1), 1);
  const bool ended = running.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(ended) << "the key did not end the pause";
  if (!ended) {
    [[maybe_unused]] const ssize_t enter = ::write(pty.master(), "\n", 1);  // lets it end
  }
  EXPECT_EQ(running.get().status, 1);
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

// Every way out of the key wait gives the terminal back as it was: a signal
// sent by kill, Ctrl-C and Ctrl-\\ typed on the terminal; the program still
// ends by the signal.
TEST_F(VcmdProgram, PrintsPauseEndedByASignalRestoresTheTerminal) {
  struct Way {
    const char* name;
    int signal;
    const char* typed;  // nullptr: sent by kill
  };
  const Way ways[] = {{"kill -TERM", SIGTERM, nullptr}, {"kill -HUP", SIGHUP, nullptr}, {"kill -INT", SIGINT, nullptr},
                      {"kill -QUIT", SIGQUIT, nullptr}, {"Ctrl-C", SIGINT, "\x03"},     {"Ctrl-\\", SIGQUIT, "\x1c"}};
  for (const Way& way : ways) {
    Pty pty;
    ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
    std::promise<pid_t> pid;
    ChildOptions options;
    options.folder = work.path();
    options.terminal = pty.slave();
    options.env = {"PATH=" + bin.path()};  // no spooler
    options.started = [&](pid_t child) { pid.set_value(child); };
    auto running = std::async(std::launch::async, [&] {
      return RunChild({VCMD_BINARY, "/C", "PRINT WIRDAT"}, options);
    });
    const pid_t child = pid.get_future().get();
    EXPECT_NE(pty.ReadUntil("Press any key", 10000).find("Press any key"), std::string::npos) << way.name;
    ASSERT_TRUE(Within(10000, [&] { return SingleKeyMode(pty.slave()); })) << way.name;
    if (way.typed != nullptr)
      ASSERT_EQ(::write(pty.master(), way.typed, 1), 1);
    else
      ASSERT_EQ(::kill(child, way.signal), 0);
    ASSERT_EQ(running.wait_for(std::chrono::seconds(10)), std::future_status::ready) << way.name << ": still waiting";
    EXPECT_EQ(running.get().signal, way.signal) << way.name;
    termios after{};
    ASSERT_EQ(::tcgetattr(pty.slave(), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << way.name;
    EXPECT_EQ(after.c_iflag, before.c_iflag) << way.name;
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]) << way.name;
  }
}

}  // namespace
}  // namespace velt::vcmd
