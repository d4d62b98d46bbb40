#pragma once
// What VELT needs to know about the terminal, decided from the environment
// (passed in, so that it can be tested): UTF-8 glyphs or ASCII, and 24-bit
// colour or the 16 ANSI colours.
#include <functional>

namespace velt {

struct TerminalTraits {
  bool utf8 = false;
  bool truecolor = false;
};

// Looks up one environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char* name)>;

// The locale is the first of LC_ALL, LC_CTYPE and LANG that is set and not
// empty; its character set is UTF-8 when it names UTF-8 (or utf8).
// COLORTERM truecolor or 24bit means 24-bit colour.
TerminalTraits DetectTraits(const EnvLookup& env);

}  // namespace velt
