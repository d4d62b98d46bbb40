#pragma once
// The controlling terminal, opened as /dev/tty so that redirected standard
// streams change nothing.  The modes found at start are saved once; raw mode
// and autowrap-off are set and undone as a pair, the same way for the end,
// Ctrl-Z and an outside program.
#include <termios.h>

#include <memory>
#include <string_view>

#include "platform/status.h"

namespace velt {

// Raw input (no echo, no line editing, no signals from Ctrl-C, Ctrl-\ or
// Ctrl-Z, no flow control), one byte at a time, output as written.
termios MakeRaw(const termios& original);

// What VELT sends when it takes the terminal and when it gives it back.
inline constexpr std::string_view kTakeTerminal = "\x1b[?7l\x1b[?25h";  // autowrap off, cursor shown
inline constexpr std::string_view kGiveTerminal = "\x1b[?2026l\x1b[?7h";  // no frame pending, autowrap on
inline constexpr std::string_view kResetColours = "\x1b[0m";

struct TerminalSize {
  int cols = 0;
  int rows = 0;
};

class Tty {
 public:
  // Fails, with nothing written, when there is no terminal.
  static Result<std::unique_ptr<Tty>> Open();
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  int fd() const { return fd_; }
  const termios& original() const { return original_; }
  bool raw() const { return raw_; }

  // Raw mode and VELT's output modes; safe to repeat (a child may have
  // changed any of them).
  void Take();
  // The original modes back; `resetColours` at the very end, not before a
  // child, which goes on in VELT's colours.  Safe to repeat.
  void Give(bool resetColours);

  // Writes all of `bytes` (a terminal that has gone away is ignored).
  void Write(std::string_view bytes) const;
  // The terminal's size, when it can be had.
  Result<TerminalSize> Size() const;

 private:
  Tty(int fd, const termios& original) : fd_(fd), original_(original) {}
  int fd_;
  termios original_;
  bool raw_ = false;
};

}  // namespace velt
