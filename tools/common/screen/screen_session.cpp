/*
 * Reading goes through two private steps: NextEvent makes sure a key is not an empty string, and
 * NextKeyOrMouse on top of it drops pastes. The waiting calls show the screen first, so what was
 * drawn is visible while they block.
 */
#include "common/screen/screen_session.h"

#include <variant>

namespace velt::tools {

InputEvent ScreenSession::NextEvent() {
  InputEvent event = keyboard.ReadEvent();
  // An empty key turns into one NUL byte, so callers can look at its first byte unchecked.
  if (auto* key = std::get_if<KeyEvent>(&event); key != nullptr && key->key.empty()) key->key = std::string(1, '\0');
  return event;
}

InputEvent ScreenSession::NextKeyOrMouse() {
  for (;;) {
    InputEvent event = NextEvent();
    if (!std::holds_alternative<PasteEvent>(event)) return event;
    ShortTone();
  }
}

InputEvent ScreenSession::WaitEvent() {
  video.Show();
  return NextEvent();
}

InputEvent ScreenSession::WaitKeyOrMouse() {
  video.Show();
  return NextKeyOrMouse();
}

std::string ScreenSession::WaitKey() {
  video.Show();
  for (;;) {
    InputEvent event = NextKeyOrMouse();
    if (auto* key = std::get_if<KeyEvent>(&event)) return std::move(key->key);
  }
}

std::optional<InputEvent> ScreenSession::ReadyKeyOrMouse() {
  // Asked again after each dropped paste, since another read with nothing typed ahead would block.
  while (keyboard.InputReady()) {
    InputEvent event = NextEvent();
    if (!std::holds_alternative<PasteEvent>(event)) return event;
    ShortTone();
  }
  return std::nullopt;
}

bool ScreenSession::WaitInputOr(int wake, int millis) {
  video.Show();
  return keyboard.AwaitInput(wake, millis);
}

void ScreenSession::ShortTone() { speaker.Tone(2000, 1); }

}  // namespace velt::tools
