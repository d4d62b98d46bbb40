/*
 * Splits a line into words, joins arguments back into a line, and reduces a command word to a
 * program name.
 */
#include "command_line.h"

#include "base/ascii_case.h"

namespace velt::vcmd {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      // The moved-from string's value is unspecified, so it is emptied before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::optional<std::string> LineFromArguments(const std::vector<std::string>& args) {
  if (args.empty() || (args[0] != "/C" && args[0] != "/c" && args[0] != "-c")) return std::nullopt;
  std::string line;
  // With the switch alone the result is an empty line, not nullopt.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (i > 1) line += ' ';
    line += args[i];
  }
  return line;
}

std::string ProgramName(std::string_view word) {
  // A bare ".exe" stays whole, so stripping never leaves an empty name.
  if (word.size() > 4) {
    const std::string suffix = AsciiUpper(word.substr(word.size() - 4));
    if (suffix == ".COM" || suffix == ".EXE") word.remove_suffix(4);
  }
  return AsciiLower(word);
}

}  // namespace velt::vcmd
