#include "keyboard/typed_text.h"

#include <variant>

#include "keyboard/key_decoder.h"
#include "keyboard/key_sequences.h"

namespace velt {

std::string TypedCharacters(std::string_view pasted, bool utf8, KeyText form) {
  std::string typed;
  typed.reserve(pasted.size());
  while (!pasted.empty()) {
    if (!utf8 || static_cast<unsigned char>(pasted[0]) < 0x80) {
      typed.push_back(pasted[0]);
      pasted.remove_prefix(1);
      continue;
    }
    // The decoder's own rule for a typed character, so that both agree.
    const keyseq::Parsed p = keyseq::ParseFront(pasted, true, KeyDecoder::kMaxSequence);
    if (p.kind == keyseq::Parsed::kIncomplete) break;  // cut off at the end
    const auto* key = std::get_if<KeyEvent>(&p.event);
    if (p.kind == keyseq::Parsed::kEvent && key != nullptr) {
      // clang-format off
      if (form == KeyText::Utf8 || !keyseq::IsCharacterKey(key->key)) typed += key->key;
      else if (const auto pc = keyseq::PcCodeOfCharacter(key->key)) typed += *pc;
      // clang-format on
    }
    pasted.remove_prefix(p.length);
  }
  return typed;
}

}  // namespace velt
