#pragma once
// How the bytes of a file are read as characters.  The one rule for list,
// ed and sortf: a file is UTF-8 when it is valid UTF-8 as a whole and holds
// at least one character beyond ASCII; otherwise it is PC text, code page
// 437, one byte a character.  An ASCII file reads the same either way.
#include <string_view>

namespace velt::tools {

enum class Encoding { PcText, Utf8 };

// What one pass over the bytes finds.
struct TextScan {
  bool ascii = true;  // no byte above 0x7F
  bool utf8 = true;   // valid UTF-8 as a whole: no overlong form, no
                      // surrogate, nothing beyond U+10FFFF, no sequence cut off
};

TextScan ScanText(std::string_view bytes);

// No byte above 0x7F: a text that reads the same either way.
bool IsAscii(std::string_view bytes);

// The rule, on a scan and on the bytes themselves.
constexpr Encoding EncodingOf(TextScan scan) { return scan.utf8 && !scan.ascii ? Encoding::Utf8 : Encoding::PcText; }
inline Encoding EncodingOf(std::string_view bytes) { return EncodingOf(ScanText(bytes)); }

}  // namespace velt::tools
