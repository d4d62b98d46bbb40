/*
 * Turns changes of PC attribute into SGR sequences. AppendSgr compares the two attributes part by
 * part and sends the parts that differ, each through AppendColour, which picks palette or 24-bit
 * parameters.
 */
#include "terminal/colour.h"

#include <array>

#include "base/decimal.h"

namespace velt {

namespace {

constexpr std::array<Rgb, 16> kVga = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

int Foreground(int attr) { return attr & 0x0F; }
int Background(int attr) { return (attr >> 4) & 0x07; }
bool Blinks(int attr) { return (attr & 0x80) != 0; }

// The shared `first` flag puts semicolons between parameters and none in front.
void AppendParam(std::string& out, bool& first, int n) {
  if (!first) out.push_back(';');
  first = false;
  AppendDecimal(out, n);
}

void AppendColour(std::string& out, bool& first, int pc, bool background, bool truecolor) {
  if (truecolor) {
    const Rgb c = VgaColour(pc);
    AppendParam(out, first, background ? 48 : 38);
    AppendParam(out, first, 2);
    AppendParam(out, first, c.r);
    AppendParam(out, first, c.g);
    AppendParam(out, first, c.b);
    return;
  }
  // Backgrounds are 0..7 and give 40..47. Foregrounds 8..15 go to 90..97: PC 12 is ANSI 9, sent as
  // 91.
  const int ansi = AnsiColour(pc);
  if (background)
    AppendParam(out, first, 40 + ansi);
  else
    AppendParam(out, first, ansi < 8 ? 30 + ansi : 90 + ansi - 8);
}

}  // namespace

int AnsiColour(int pcColour) {
  const int c = pcColour & 0x0F;
  // Bits 1 and 3 stay, bits 0 and 2 change places: PC 6 (0110) becomes 2 | 0 | 1 = 3.
  return (c & 0x0A) | ((c & 1) << 2) | ((c & 4) >> 2);
}

Rgb VgaColour(int pcColour) { return kVga[static_cast<std::size_t>(pcColour & 0x0F)]; }

// From 0x07 to 0x17 without truecolor just the background differs, so the result is ESC [44m.
void AppendSgr(std::string& out, int from, int to, bool truecolor) {
  if (from == to) return;
  const bool unknown = from < 0;
  out += "\x1b[";
  bool first = true;
  if (unknown) AppendParam(out, first, 0);
  if (unknown || Foreground(from) != Foreground(to)) AppendColour(out, first, Foreground(to), false, truecolor);
  if (unknown || Background(from) != Background(to)) AppendColour(out, first, Background(to), true, truecolor);
  if (Blinks(to) && (unknown || !Blinks(from))) AppendParam(out, first, 5);
  // Not needed after an unknown state, where the leading 0 has already stopped any blinking.
  if (!unknown && Blinks(from) && !Blinks(to)) AppendParam(out, first, 25);
  out.push_back('m');
}

}  // namespace velt
