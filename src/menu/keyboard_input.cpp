#include "menu/keyboard_input.h"

#include <variant>

#include "base/ascii_case.h"
#include "pc/keys.h"

namespace velt {

namespace {

bool OnScreen(int row, int col) { return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols; }

bool InsideWindow(const WindowRecord& w, int row, int col) {
  return row >= w.row && row < w.row + w.rows && col >= w.col && col < w.col + w.cols;
}

// The key that `event` answers as at this wait, or nothing when it is
// ignored.  What the mouse does counts only on the screen shown.
std::optional<std::string> AnswerOf(Velt& v, InputEvent& event, const LeftClick& onLeftClick, bool shown) {
  if (auto* key = std::get_if<KeyEvent>(&event)) return std::move(key->key);
  if (std::holds_alternative<PasteEvent>(event)) {
    ShortTone(v);
    return std::nullopt;
  }
  const MouseEvent& mouse = std::get<MouseEvent>(event);
  if (!shown || !mouse.press || !OnScreen(mouse.row, mouse.column)) return std::nullopt;
  if (mouse.button == MouseButton::Right) return std::string(1, kEsc);
  if (mouse.button == MouseButton::Left && onLeftClick) return onLeftClick(mouse.row, mouse.column);
  return std::nullopt;
}

}  // namespace

void WaitKey(Velt& v, const LeftClick& onLeftClick) {
  std::optional<std::string> answer;
  while (!answer) {
    // Input typed ahead is all handled before the screen is shown: under a
    // flood of keys the terminal gets the screen they lead to, not each
    // step.  So a click already waiting was made on an earlier screen (or
    // during an explode animation, or while a program ran), and is ignored.
    const bool shown = !v.keyboard.InputReady();
    if (shown) v.video.Show();
    InputEvent event = v.keyboard.ReadEvent();
    answer = AnswerOf(v, event, onLeftClick, shown);
  }
  std::string key = std::move(*answer);
  if (key.empty()) key = std::string(1, '\0');
  const int fn = FunctionKeyNumber(key);
  if (fn != 0 && !v.softKeys[static_cast<std::size_t>(fn)].empty()) key = v.softKeys[static_cast<std::size_t>(fn)];
  v.KeyCode = static_cast<unsigned char>(key.back());
  v.LastKey = AsciiUpper(key);
}

void WaitAnyKey(Velt& v) {
  WaitKey(v, [&v](int row, int col) -> std::optional<std::string> {
    if (v.windows.Count() > 0 && !InsideWindow(v.windows.Top(), row, col)) return std::nullopt;
    return std::string(1, kEnter);
  });
}

void AssignSoftKey(Velt& v, int n, std::string_view text) {
  if (n >= 1 && n < static_cast<int>(v.softKeys.size())) v.softKeys[static_cast<std::size_t>(n)] = text;
}

void Tone(Velt& v, int hertz, int ticks) { v.speaker.Tone(hertz, ticks); }
void ShortTone(Velt& v) { Tone(v, 2000, 1); }
void HighTone(Velt& v) { Tone(v, 4000, 1); }

bool LastKeyIsEsc(const Velt& v) { return v.LastKey == std::string(1, kEsc); }

}  // namespace velt
