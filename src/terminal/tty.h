#pragma once
// The controlling terminal, opened as /dev/tty so that redirected standard
// streams change nothing; without one (a new session, su, a job runner),
// the terminal that standard input and output both are.  The modes found
// at start are saved once; raw mode and VELT's output and input modes are
// set and undone as a pair, the same way for the end, Ctrl-Z and an
// outside program.
#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/status.h"

namespace velt {

// Raw input (no echo, no line editing, no signals from Ctrl-C, Ctrl-\ or
// Ctrl-Z, no flow control), one byte at a time, output as written.
termios MakeRaw(const termios& original);

// What VELT sends when it takes the terminal: autowrap off, the cursor
// shown, pastes bracketed, and with `mouse` the reports of button presses
// and the wheel (in the SGR form; a terminal without it sends X10's).
std::string_view TakeTerminal(bool mouse);
// What undoes it: no frame pending, and the rest off again.  Without
// `mouse` the mouse is left as it was, to the terminal.
std::string_view GiveTerminal(bool mouse);
inline constexpr std::string_view kResetColours = "\x1b[0m";
// What the crash path writes, all at once: the terminal given back, the
// colours reset, the cursor shown and on a line of its own.
std::string CrashRestore(bool mouse);

struct TerminalSize {
  int cols = 0;
  int rows = 0;
};

class Tty {
 public:
  // Fails, with nothing written, when there is no terminal: no /dev/tty,
  // and standard input and output are not both the same terminal (the
  // failure says which is not).  `mouse`: the terminal's mouse reports are
  // turned on while the terminal is taken.
  static Result<std::unique_ptr<Tty>> Open(bool mouse);
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  int fd() const { return fd_; }
  // False for standard input's terminal, which is not this process's
  // controlling terminal: no SIGWINCH tells of a resize, and no shell's job
  // control would bring a stopped process back.
  bool controlling() const { return controlling_; }
  const termios& original() const { return original_; }
  bool raw() const { return raw_; }

  // Raw mode and VELT's modes; safe to repeat (a child may have
  // changed any of them).
  void Take();
  // The original modes back; `resetColours` at the very end, not before a
  // child, which goes on in VELT's colours.  Safe to repeat.
  void Give(bool resetColours);

  // Writes all of `bytes`; a terminal that has gone away is noted (LostBy).
  void Write(std::string_view bytes) const;
  // The errno of a write that failed, since the terminal is gone; 0 while
  // writes work.
  int LostBy() const { return lostBy_; }
  // The terminal's size, when it can be had.
  Result<TerminalSize> Size() const;

 private:
  Tty(int fd, bool controlling, const termios& original, bool mouse)
      : fd_(fd), controlling_(controlling), original_(original), mouse_(mouse) {}
  int fd_;
  bool controlling_;
  termios original_;
  bool mouse_;
  bool raw_ = false;
  mutable int lostBy_ = 0;
};

}  // namespace velt
