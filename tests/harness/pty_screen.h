// What a program on a pseudo-terminal shows, cell by cell: what it wrote,
// frame by frame, read through the model of a terminal, without the modes
// the console sets (mouse, paste, cursor, autowrap), which draw nothing.
#pragma once

#include <string>
#include <string_view>

#include "harness/pty_program.h"
#include "harness/terminal_model.h"

namespace velt::testing {

class PtyScreen {
 public:
  explicit PtyScreen(PtyProgram& program) : program_(program) {}
  // Waits up to `ms` until the screen shows `text` somewhere.
  bool Shows(std::string_view text, int ms = 10000);
  // The 25 rows, each ended with a line feed.
  std::string Text() const;

 private:
  void ApplyFrames();
  PtyProgram& program_;
  test::TerminalModel model_{true};
  std::size_t applied_ = 0;  // of what the program wrote
};

}  // namespace velt::testing
