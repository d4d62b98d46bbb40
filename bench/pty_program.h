// A program on a terminal of its own, an 80 x 25 pty, for the benchmarks
// that time what a user sees: keys go in as a terminal sends them, and
// the program's output is read as it comes, each read with its time.
// Full-screen programs of VELT write each showing as one frame wrapped in
// synchronized-output marks, so a showing is seen whole at its closing mark.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty.h"

namespace velt::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class PtyProgram {
 public:
  static constexpr std::string_view kFrameEnd = "\x1b[?2026l";

  // Starts argv[0] with the arguments, TERM=xterm-256color and a UTF-8 locale.
  explicit PtyProgram(const std::vector<std::string>& argv) {
    if (!pty_.ok() || !pty_.SetSize(80, 25)) throw std::runtime_error("no pty");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no process for the program");
    if (pid_ == 0) {
      const int terminal = pty_.BecomeControllingTerminal();
      if (terminal < 0) ::_exit(127);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(terminal, fd);
      if (terminal > 2) ::close(terminal);
      ::close(pty_.slave());
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::setenv("LESSHISTFILE", "-", 1);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    // Only the program holds the slave now, so its end is the master's.
    pty_.CloseSlave();
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;
  ~PtyProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(pty_.master(), bytes.data(), bytes.size());
      if (n <= 0) throw std::runtime_error("the program's terminal is gone");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // Reads until `count` more frames have ended; when the last one ended.
  Clock::time_point WaitFrames(int count, double timeout = 30) {
    std::size_t from = output_.size();
    while (count > 0) {
      const std::size_t at = output_.find(kFrameEnd, from);
      if (at != std::string::npos) {
        --count;
        from = at + kFrameEnd.size();
        continue;
      }
      ReadSome(timeout);
    }
    return lastRead_;
  }

  // Reads until `text` appears in what comes from now on; when it came.
  Clock::time_point WaitText(std::string_view text, double timeout = 30) {
    const std::size_t from = output_.size();
    while (output_.find(text, from) == std::string::npos) ReadSome(timeout);
    return lastRead_;
  }

  // Reads until nothing has come for `quiet` seconds.
  void Settle(double quiet) {
    while (ReadSome(quiet, false)) {
    }
  }

  // Bytes read so far.
  std::size_t Received() const { return output_.size(); }
  pid_t Pid() const { return pid_; }

  // The program's resident memory now, in MiB.
  double ResidentMib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
  }

  // The most resident memory the program has had, in MiB.
  double PeakResidentMib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
  }

  // Waits for the program to end by itself, reading what it writes
  // meanwhile; when it had ended.
  Clock::time_point WaitEnd(double timeout = 60) {
    const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(static_cast<long>(timeout * 1000));
    while (Clock::now() < limit) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return Clock::now();
      }
      ReadSome(0.001, false);
    }
    throw std::runtime_error("the program did not end");
  }

  // Sends `quit` and waits for the program to end.
  void Quit(std::string_view quit) {
    Send(quit);
    Settle(0.2);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) pid_ = -1;
  }

 private:
  // False when nothing came within `timeout`; that fails when `must`.
  bool ReadSome(double timeout, bool must = true) {
    pollfd fd{pty_.master(), POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(timeout * 1000)) <= 0) {
      if (must) throw std::runtime_error("no output within the time allowed");
      return false;
    }
    char buffer[1 << 16];
    const ssize_t n = ::read(pty_.master(), buffer, sizeof buffer);
    lastRead_ = Clock::now();
    if (n <= 0) {
      if (must) throw std::runtime_error("the program ended");
      return false;
    }
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  velt::test::Pty pty_;
  pid_t pid_ = -1;
  std::string output_;
  Clock::time_point lastRead_ = Clock::now();
};

// Runs a whole command in the C locale, its output thrown away; its wall
// seconds.
inline double RunSeconds(const std::vector<std::string>& argv) {
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("LC_ALL", "C", 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error(argv[0] + " failed");
  return Seconds(Clock::now() - start);
}

}  // namespace velt::bench
