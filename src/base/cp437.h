#pragma once
// The PC's character set, code page 437: the glyph each code (0..255) shows
// on a PC screen, as a Unicode code point and in UTF-8, and back.
#include <string_view>

namespace velt {

// The Unicode code point shown for a CP437 code (0..255).
char32_t Cp437CodePoint(unsigned char code);
// The glyph of a CP437 code encoded in UTF-8 (one to three bytes).
std::string_view Cp437Utf8(unsigned char code);
// The CP437 code of 0x80..0xFF whose glyph is `codePoint`, or -1 (typed
// accented letters reach VELT as the PC would have delivered them).
int Cp437FromCodePoint(char32_t codePoint);

}  // namespace velt
