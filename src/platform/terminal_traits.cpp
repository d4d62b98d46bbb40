/*
 * Reads the locale and COLORTERM through the caller's lookup and compares them in lower case; a
 * variable that is not set leaves its trait false.
 */
#include "platform/terminal_traits.h"

#include <cctype>
#include <string>
#include <string_view>

namespace velt {

namespace {

std::string Lower(std::string_view text) {
  std::string out;
  for (char ch : text) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  return out;
}

bool LocaleIsUtf8(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = env(name);
    // An empty variable counts as unset, but the first one with a value decides alone: LC_ALL=C
    // gives ASCII even when LANG is en_US.UTF-8.
    if (value == nullptr || *value == '\0') continue;
    const std::string locale = Lower(value);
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
    const std::string value = Lower(colorterm);
    traits.truecolor = value == "truecolor" || value == "24bit";
  }
  return traits;
}

}  // namespace velt
