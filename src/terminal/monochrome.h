#pragma once
// PC attributes on a terminal without colours, as the PC's monochrome
// adapter (video mode 7) showed them: each attribute is normal, bright,
// underlined, reverse or blank, and may blink.
//
// The adapter knew two backgrounds.  On black, a foreground of 0 (with or
// without the intensity bit) is blank, a foreground of 1 underlined, any
// other normal; black on light grey is reverse; the intensity bit is
// bright (bold here) and bit 7 blinks.  Those attributes are shown just so.
//
// It showed every other background, the colour adapter's, as black, which
// would put VELT's highlights out of sight: yellow on magenta (the current
// item of every bar) and yellow on blue (the others) would both be plain
// bright, and so would the light cyan hot letters among the yellow.  So a
// colour background keeps the colour screen's difference of light and
// dark: one that the PC's own sum to grey shades (30% red, 59% green, 11%
// blue of the VGA colour) makes a quarter grey or lighter is reverse, a
// darker one (blue, red) is not; cyan letters on it are underlined, as the
// monochrome screens marked a hot letter; and a foreground the colour of
// its background is blank, since the colour screen shows nothing there.
#include <string>

namespace velt {

struct MonochromeLook {
  bool blank = false;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const MonochromeLook&) const = default;
};

// The look of attribute `attr` (its low byte).
MonochromeLook MonochromeLookOf(int attr);

// Appends the SGR sequence that takes the terminal from the look of `from`
// to that of `to`: all of it, from a reset, and nothing when the two look
// the same; `from` < 0 means the terminal's state is unknown.  Never a
// colour.
void AppendMonochromeSgr(std::string& out, int from, int to);

}  // namespace velt
