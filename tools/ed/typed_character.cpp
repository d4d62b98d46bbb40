/*
 * Tells keys apart by length and first byte: two or more bytes led by 0xC2 or above are one UTF-8
 * character, and the rest is handled as a single byte.
 */
#include "typed_character.h"

#include "base/cp437.h"
#include "base/utf8.h"

namespace velt::ed {

namespace {

// No valid UTF-8 character starts with 0x80 to 0xC1, hence the bound.
bool IsUtf8Character(const std::string& key) { return key.size() >= 2 && static_cast<unsigned char>(key[0]) >= 0xC2; }

}  // namespace

bool IsCharacterKey(const std::string& key) {
  if (IsUtf8Character(key)) return true;
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
}

std::optional<std::string> StoredAs(const std::string& key, tools::Encoding encoding) {
  const bool pcText = encoding == tools::Encoding::PcText;
  if (!IsUtf8Character(key)) {
    const auto byte = static_cast<unsigned char>(key[0]);
    if (pcText || byte < 0x80) return key;
    std::string bytes;
    velt::AppendUtf8(bytes, Cp437CodePoint(byte));
    return bytes;
  }
  if (!pcText) return key;
  // A typed "é" (C3 A9) decodes to U+00E9 and is stored as the one byte 0x82.
  const int pc = Cp437FromCodePoint(velt::DecodeUtf8(key, 0).value);
  if (pc < 0) return std::nullopt;
  return std::string(1, static_cast<char>(pc));
}

}  // namespace velt::ed
