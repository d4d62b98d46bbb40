/*
 * Turns the bytes a program wrote into a screen of cells that can be searched as text. Shows
 * alternates between applying the finished frames and letting the program write more, and applied_
 * makes sure that no byte reaches the model twice.
 */
#include "harness/pty_screen.h"

#include <chrono>

namespace velt::testing {

namespace {

constexpr std::string_view kFrameEnd = "\x1b[?2026l";

// "\x1b[?25lA" becomes "A"; a sequence with anything but digits before its h or l is kept.
std::string WithoutModes(std::string_view bytes) {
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

}  // namespace

// Whole frames only: a read may end inside one.
void PtyScreen::ApplyFrames() {
  const std::string& written = program_.written();
  const std::size_t end = written.rfind(kFrameEnd);
  // With applied_ at 300 and the last mark at 400, the 8-byte mark ends at 408: bytes 300 to 407
  // are applied.
  if (end == std::string::npos || end + kFrameEnd.size() <= applied_) return;
  model_.Apply(WithoutModes(std::string_view(written).substr(applied_, end + kFrameEnd.size() - applied_)));
  applied_ = end + kFrameEnd.size();
}

bool PtyScreen::Shows(std::string_view text, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    ApplyFrames();
    if (Text().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    program_.Settle(20);
  }
}

std::string PtyScreen::Text() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) text += model_.At(row, col).glyph;
    text += '\n';
  }
  return text;
}

}  // namespace velt::testing
