/*
 * Loops over events until one is a key, dropping mouse events and pastes.
 */
#include "platform/keyboard.h"

#include <variant>

namespace velt {

std::string Keyboard::ReadKey() {
  for (;;) {
    InputEvent event = ReadEvent();
    if (auto* key = std::get_if<KeyEvent>(&event)) return std::move(key->key);
  }
}

}  // namespace velt
