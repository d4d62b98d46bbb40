// What a program on a pseudo-terminal shows, cell by cell: what it wrote,
// frame by frame, read through the model of a terminal, without the modes
// the console sets (mouse, paste, cursor, autowrap), which draw nothing.
// A header alone, for the tests: the model checks as a test does.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/pty_program.h"
#include "harness/terminal_model.h"

namespace velt::test {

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
  TerminalModel model_{true};
  std::size_t applied_ = 0;  // of what the program wrote
};

// A program (argv[0] its path) on an 80 x 25 pty of its own in `folder`,
// as an xterm in a UTF-8 locale, its screen read cell by cell.
struct ProgramOnScreen {
  ProgramOnScreen(std::vector<std::string> argv, const std::string& folder)
      : program(pty, std::move(argv), Options(folder)) {}
  static ChildOptions Options(const std::string& folder) {
    ChildOptions options;
    options.folder = folder;
    options.env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
    return options;
  }

  struct SizedPty : Pty {
    SizedPty() { SetSize(80, 25); }
  } pty;  // before the program starts
  PtyProgram program;
  PtyScreen screen{program};
};

namespace pty_screen_detail {

inline constexpr std::string_view kFrameEnd = "\x1b[?2026l";

inline std::string WithoutModes(std::string_view bytes) {
  std::string kept;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.compare(i, 3, "\x1b[?") == 0) {
      std::size_t end = i + 3;
      while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
      if (end < bytes.size() && (bytes[end] == 'h' || bytes[end] == 'l')) {
        i = end;
        continue;
      }
    }
    kept += bytes[i];
  }
  return kept;
}

}  // namespace pty_screen_detail

// Whole frames only: a read may end inside one.
inline void PtyScreen::ApplyFrames() {
  const std::string& written = program_.written();
  const std::size_t found = written.rfind(pty_screen_detail::kFrameEnd);
  if (found == std::string::npos) return;
  const std::size_t end = found + pty_screen_detail::kFrameEnd.size();
  if (end <= applied_) return;
  model_.Apply(pty_screen_detail::WithoutModes(std::string_view(written).substr(applied_, end - applied_)));
  applied_ = end;
}

inline bool PtyScreen::Shows(std::string_view text, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    ApplyFrames();
    if (Text().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    program_.Settle(20);
  }
}

inline std::string PtyScreen::Text() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) text += model_.At(row, col).glyph;
    text += '\n';
  }
  return text;
}

}  // namespace velt::test
