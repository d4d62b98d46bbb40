#include "harness/scripted_keys.h"

#include <algorithm>

#include "platform/key_decoder.h"

namespace velt::test {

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
  const auto settled = std::max(KeyDecoder::kEscWait, KeyDecoder::kPasteWait);
  while (auto key = decoder.Next(settled)) keys.push_back(*key);
  return keys;
}

std::string ScriptKeyboard::ReadKey() {
  if (onWait) onWait();
  if (keys.empty()) throw ScriptEnded{};
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

int RecordingSpeaker::Count(int hertz, int ticks) const {
  return static_cast<int>(std::count(tones.begin(), tones.end(), std::pair{hertz, ticks}));
}

}  // namespace velt::test
