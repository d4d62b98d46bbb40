#pragma once
// UTF-8 one code point at a time: how long a well-formed sequence is, what
// it stands for, and the bytes of a code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace velt {

// What a byte that starts no well-formed sequence decodes to, on its own.
inline constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence at `p` (with `left` bytes to
// read; p[0] is above 0x7F), or 0.  The second byte's range rules out the
// overlong forms, the surrogates and what lies beyond U+10FFFF.
inline std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left) {
  const unsigned char lead = p[0];
  unsigned char low = 0x80, high = 0xBF;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // below U+0800: overlong
    if (lead == 0xED) high = 0x9F;  // U+D800 to U+DFFF: surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // below U+10000: overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (left < length || p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return length;
}

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 1;  // bytes
};

// The code point at byte `at` (< text.size()); a byte that starts no
// well-formed sequence is kReplacement, one byte long.
inline CodePoint DecodeUtf8(std::string_view text, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
  if (p[0] < 0x80) return {p[0], 1};
  const std::size_t length = Utf8SequenceLength(p, text.size() - at);
  if (length == 0) return {kReplacement, 1};
  char32_t value = p[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (p[i] & 0x3F);
  return {value, length};
}

// Appends the UTF-8 of `value` (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t value);

}  // namespace velt
