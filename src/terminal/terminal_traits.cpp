/*
 * Fills a TerminalTraits from environment variables, each trait judged independently of the
 * others, so truecolor and monochrome can both come back true.
 */
#include "terminal/terminal_traits.h"

#include <cstring>
#include <string>

#include "base/ascii_case.h"

namespace velt {

namespace {

bool LocaleIsUtf8(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = env(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale = AsciiLower(value);
    // The first non-empty variable decides alone: LC_ALL=C gives false even with LANG=de_DE.UTF-8.
    return locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
  }
  return false;
}

}  // namespace

TerminalTraits DetectTraits(const EnvLookup& env) {
  TerminalTraits traits;
  traits.utf8 = LocaleIsUtf8(env);
  const char* colorterm = env("COLORTERM");
  if (colorterm != nullptr) {
    const std::string value = AsciiLower(colorterm);
    traits.truecolor = value == "truecolor" || value == "24bit";
  }
  const char* noColour = env(kNoColourVariable);
  traits.monochrome = noColour != nullptr && *noColour != '\0';
  const char* mouse = env(kMouseVariable);
  // Only the exact text 0 turns the mouse off; an empty value leaves it on.
  traits.mouse = mouse == nullptr || std::strcmp(mouse, kNoMouse) != 0;
  return traits;
}

}  // namespace velt
