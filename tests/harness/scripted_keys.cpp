/*
 * Builds scripts of input and plays them back through the keyboard port, one step for each read. A
 * read past the last step throws ScriptEnded, which is how a run gets out of a program that still
 * waits for input.
 */
#include "harness/scripted_keys.h"

#include <algorithm>

#include "keyboard/key_decoder.h"

namespace velt::test {

// A key is one byte here, so a two-byte UTF-8 character makes two keys.
Script Keys(const std::string& text) {
  Script keys;
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

Script Join(std::initializer_list<Script> parts) {
  Script all;
  for (const Script& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Script Repeat(const std::string& key, int times) { return Script(static_cast<std::size_t>(times), key); }

Script Typed(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes, KeyDecoder::Millis(0));
  Script keys;
  // Asking at the longer of the two waits lets both run out, so no key is held back for more
  // bytes.
  const auto settled = std::max(KeyDecoder::kEscWait, KeyDecoder::kPasteWait);
  while (auto key = decoder.Next(settled)) keys.push_back(*key);
  return keys;
}

Inputs operator+(Inputs first, const Inputs& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

Input Mouse(MouseButton button, int row, int col, bool press) {
  return MouseEvent{.button = button, .press = press, .row = row, .column = col};
}

Input Paste(std::string text) { return PasteEvent{std::move(text)}; }

InputEvent ScriptKeyboard::ReadEvent() {
  // Called before the check for an empty script, so the wait that ends the run is seen too.
  if (onWait) onWait();
  if (keys.empty()) throw ScriptEnded{};
  InputEvent next = std::move(keys.front().event);
  keys.pop_front();
  return next;
}

bool ScriptKeyboard::AwaitInput(int, int) { return !(onAwait && onAwait()); }

int RecordingSpeaker::Count(int hertz, int ticks) const {
  return static_cast<int>(std::count(tones.begin(), tones.end(), std::pair{hertz, ticks}));
}

}  // namespace velt::test
