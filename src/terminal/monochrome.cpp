/*
 * Shows PC attributes without colours, by bold, underline, blink, reverse and blank. LookOf works
 * out the look of an attribute, kLooks holds all 256 results, and AppendMonochromeSgr sends a look
 * when it changes.
 */
#include "terminal/monochrome.h"

#include <array>

#include "terminal/colour.h"

namespace velt {

namespace {

// The VGA BIOS's sum to grey shades, on 0..255.
constexpr int kLightGrey = 64;
// Weights add up to 100, so the result stays in 0..255. As backgrounds, blue gives 18 and red 51,
// below kLightGrey; magenta gives 69 and is shown reversed.
int GreyOf(int pcColour) {
  const Rgb c = VgaColour(pcColour);
  return (30 * c.r + 59 * c.g + 11 * c.b) / 100;
}

MonochromeLook LookOf(int attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  MonochromeLook look;
  look.blink = (attr & 0x80) != 0;
  look.bold = (fg & 0x08) != 0;
  if (bg == 0) {  // the monochrome adapter's own
    look.blank = (fg & 0x07) == 0;
    look.underline = (fg & 0x07) == 1;
  } else if (bg == 7 && (fg & 0x07) == 0) {
    look.reverse = true;
  } else {  // a colour background
    // Compares all four foreground bits, so bright blue (9) on blue (1) stays visible.
    look.blank = fg == bg;
    look.reverse = GreyOf(bg) >= kLightGrey;
    look.underline = (fg & 0x07) == 3;
  }
  // Blank text drops every other feature, so all blank attributes compare equal.
  if (look.blank) look = MonochromeLook{.blank = true};
  return look;
}

const std::array<MonochromeLook, 256> kLooks = [] {
  std::array<MonochromeLook, 256> looks{};
  for (int attr = 0; attr < 256; ++attr) looks[static_cast<std::size_t>(attr)] = LookOf(attr);
  return looks;
}();

}  // namespace

MonochromeLook MonochromeLookOf(int attr) { return kLooks[static_cast<std::size_t>(attr & 0xFF)]; }

void AppendMonochromeSgr(std::string& out, int from, int to) {
  const MonochromeLook look = MonochromeLookOf(to);
  // Compares looks, not attributes: 0x02 and 0x03 look the same, so nothing is sent between them.
  if (from >= 0 && MonochromeLookOf(from) == look) return;
  // Starts from a reset, so features of the old look need no codes to turn them off.
  out += "\x1b[0";
  if (look.bold) out += ";1";
  if (look.underline) out += ";4";
  if (look.blink) out += ";5";
  if (look.reverse) out += ";7";
  if (look.blank) out += ";8";
  out.push_back('m');
}

}  // namespace velt
