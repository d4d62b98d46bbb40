#pragma once
// PC colours on an ANSI terminal.  The PC numbers its colours with blue in
// bit 0 and red in bit 2, ANSI the other way round; the swap is the whole
// difference.  Where the terminal takes 24-bit colour the VGA palette is
// sent as it is, so that brown is brown and not dark yellow.
#include <cstdint>
#include <string>

namespace velt {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The ANSI colour index (0..15) of a PC colour (0..15).
int AnsiColour(int pcColour);
// The standard VGA palette entry of a PC colour (0..15).
Rgb VgaColour(int pcColour);

// Appends the SGR sequence that takes the terminal's colours from attribute
// `from` to attribute `to` (only what differs); `from` < 0 means the
// terminal's state is unknown, so everything is reset and sent.  Appends
// nothing when the two are the same.
void AppendSgr(std::string& out, int from, int to, bool truecolor);

}  // namespace velt
