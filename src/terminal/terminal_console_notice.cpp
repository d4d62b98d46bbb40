// A terminal smaller than VELT's 80 x 25 screen: it is asked once to grow,
// and while it is too small a notice stands in place of the screen and
// answers every key there and then, so that none is kept to act blind
// once the screen comes back.
#include <poll.h>
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <variant>

#include "pc/keys.h"
#include "terminal/console.h"
#include "terminal/terminal_console.h"

namespace velt {

namespace {

// How long an emulator is given to answer the request with a resize.
constexpr auto kResizeWait = std::chrono::milliseconds(300);
constexpr int kResizeLook = 10;  // ms between looks at the size meanwhile

// xterm's window-size request, in rows and columns; a terminal already
// wider or taller keeps that.
std::string ResizeRequest(int cols, int rows) {
  return "\x1b[8;" + std::to_string(std::max(rows, kScreenRows)) + ";" + std::to_string(std::max(cols, kScreenCols)) +
         "t";
}

// Q or F10: what quits the program everywhere, the soft key included.
bool LeavesAtNotice(const InputEvent& event) {
  const auto* key = std::get_if<KeyEvent>(&event);
  return key != nullptr && (key->key == "q" || key->key == "Q" || key->key == ExtendedKey(kScanF10));
}

std::string Cut(std::string text, int cols) {
  text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(cols - 1, 1))));
  return text;
}

}  // namespace

// Only the size the terminal reports counts: an emulator may answer with
// bytes of its own, which the decoder drops, or grow to another size.
void TerminalConsole::AskForFullSize() {
  if (!small_) return;
  tty_->Write(ResizeRequest(cols_, rows_));
  const auto until = std::chrono::steady_clock::now() + kResizeWait;
  while (small_ && std::chrono::steady_clock::now() < until) {
    ::poll(nullptr, 0, kResizeLook);
    UpdateSize();
  }
}

std::string TerminalConsole::NoticeText() const {
  std::string text = Cut(
      "VELT needs a terminal of 80 x 25; this one is " + std::to_string(cols_) + " x " + std::to_string(rows_) + ".",
      cols_);
  if (rows_ >= 2) text += "\n" + Cut("Q leaves; make the window larger to go on", cols_);
  return text;
}

// Q or F10 ends the program as its own quit does, without its question;
// Ctrl-Z suspends; any other key or a paste rings the bell.  The mouse
// does nothing here.
void TerminalConsole::AnswerAtNotice() {
  while (small_) {
    const std::optional<InputEvent> event = NextInput();
    if (!event) return;
    if (LeavesAtNotice(*event)) {
      leaving_ = true;
      throw LeftAtNotice();
    }
    if (IsCtrlZ(*event))
      Suspend();
    else if (!std::holds_alternative<MouseEvent>(*event))
      speaker_.Tone(2000, 1);
  }
}

// What came while the notice stood and was not answered yet was typed at
// the notice, not at the screen that now comes back.
void TerminalConsole::DropInputTypedAtTheNotice() {
  ::tcflush(tty_->fd(), TCIFLUSH);
  DiscardInput();
}

}  // namespace velt
