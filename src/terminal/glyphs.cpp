#include "terminal/glyphs.h"

#include <string_view>

namespace velt {

namespace {

// ASCII stand-ins for 0x00..0x1F and 0x80..0xFF, row by row of 16 codes.
constexpr std::string_view kAsciiLow = " oo*****#o#mfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

}  // namespace

char Cp437Ascii(unsigned char code) {
  if (code < 0x20) return kAsciiLow[code];
  if (code == 0x7F) return '^';
  if (code >= 0x80) return kAsciiHigh[code - 0x80];
  return static_cast<char>(code);
}

}  // namespace velt
