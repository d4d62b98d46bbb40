/*
 * Opens both ends of a pseudo-terminal and moves keys, output and the window size through the
 * master, while the slave is what RunOn hands to the child. The constructor throws nothing: a step
 * that fails leaves a descriptor at -1, which ok() reports. Both ends stay open until the matching
 * Close call or the destructor.
 */
#include "harness/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace velt::test {

Pty::Pty() {
  // O_CLOEXEC keeps the master out of programs that a child executes; a copy there would hold the
  // terminal open after CloseMaster.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
  slaveName_ = ::ptsname(master_);
  slave_ = ::open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
}

int Pty::BecomeControllingTerminal() const {
  // Only a session leader without a terminal gains one by opening it, so setsid comes first; it
  // fails for a process that already leads its group.
  if (::setsid() < 0) return -1;
  return ::open(slaveName_.c_str(), O_RDWR);  // without O_NOCTTY: the session's terminal
}

void Pty::CloseSlave() {
  if (slave_ >= 0) ::close(slave_);
  // The -1 keeps the destructor from closing a number that may since belong to another file.
  slave_ = -1;
}

void Pty::CloseMaster() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

Pty::~Pty() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

bool Pty::SetSize(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  return ::ioctl(master_, TIOCSWINSZ, &size) == 0;
}

bool Pty::send(const std::string& bytes) {
  // A write may take only part of the bytes, so each round goes on from `at`.
  for (std::size_t at = 0; at < bytes.size();) {
    const ssize_t n = ::write(master_, bytes.data() + at, bytes.size() - at);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Pty::ReadUntil(const std::string& text, int ms) {
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The search covers all that was gathered, so a text split between two reads is still found.
  while (seen.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, 50) <= 0) continue;
    char block[256];
    const ssize_t got = ::read(master_, block, sizeof block);
    if (got > 0) seen.append(block, static_cast<std::size_t>(got));
  }
  return seen;
}

std::string Pty::ReadWritten() {
  std::string seen;
  for (;;) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, 0) <= 0) return seen;
    char block[256];
    const ssize_t got = ::read(master_, block, sizeof block);
    if (got <= 0) return seen;
    seen.append(block, static_cast<std::size_t>(got));
  }
}

ChildResult RunOn(Pty& pty, const std::vector<std::string>& argv, std::vector<std::string> env,
                  const std::string& folder) {
  ChildOptions options;
  options.folder = folder;
  options.terminal = pty.slave();
  options.env = std::move(env);
  return RunChild(argv, options);
}

}  // namespace velt::test
