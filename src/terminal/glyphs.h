#pragma once
// The PC's character set on a terminal whose locale is not UTF-8: each
// CP437 code as the nearest ASCII character (box drawing becomes + - | =).
// A UTF-8 terminal shows the code's own glyph (cp437.h).

namespace velt {

// The printable ASCII stand-in for a CP437 code.
char Cp437Ascii(unsigned char code);

}  // namespace velt
