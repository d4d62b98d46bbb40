#pragma once
// What VELT needs to know about the terminal, decided from the environment
// (passed in, so that it can be tested): UTF-8 glyphs or ASCII, 24-bit
// colour, the 16 ANSI colours or none, and whether the mouse is VELT's.
#include <functional>

namespace velt {

struct TerminalTraits {
  bool utf8 = false;
  bool truecolor = false;
  bool monochrome = false;  // no colours: the monochrome adapter's looks
  bool mouse = true;        // false: the mouse is left to the terminal
};

// Looks up one environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char* name)>;

// The locale is the first of LC_ALL, LC_CTYPE and LANG that is set and not
// empty; its character set is UTF-8 when it names UTF-8 (or utf8).
// COLORTERM truecolor or 24bit means 24-bit colour.  NO_COLOR set and not
// empty means no colours, whatever else is said (an empty one counts as
// unset, as its convention has it).  VELT_MOUSE=0 leaves the mouse to the
// terminal.  What terminfo says of the colours is the console's to add.
TerminalTraits DetectTraits(const EnvLookup& env);

// The environment setting that leaves the mouse to the terminal, for this
// program and every program it starts.
inline constexpr const char* kMouseVariable = "VELT_MOUSE";
inline constexpr const char* kNoMouse = "0";
// The convention's setting for no colours, which --mono sets for this
// program and every program it starts.
inline constexpr const char* kNoColourVariable = "NO_COLOR";

}  // namespace velt
