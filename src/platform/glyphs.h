#pragma once
// The PC's character set on a terminal: each CP437 code as the glyph a PC
// screen shows, in UTF-8, or as the nearest ASCII character where the
// terminal's locale is not UTF-8 (box drawing becomes + - | =).
#include <string_view>

namespace velt {

// The Unicode code point shown for a CP437 code (0..255).
char32_t Cp437CodePoint(unsigned char code);
// The glyph of a CP437 code encoded in UTF-8 (one to three bytes).
std::string_view Cp437Utf8(unsigned char code);
// The printable ASCII stand-in for a CP437 code.
char Cp437Ascii(unsigned char code);
// The CP437 code of 0x80..0xFF whose glyph is `codePoint`, or -1 (typed
// accented letters reach VELT as the PC would have delivered them).
int Cp437FromCodePoint(char32_t codePoint);

}  // namespace velt
