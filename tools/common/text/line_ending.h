#pragma once
// The one rule of a line's end, for every tool: a line ends at a line
// feed, and a carriage return right before it belongs to the ending
// (CR LF); a carriage return anywhere else is text.
#include <cstddef>
#include <string_view>

namespace velt::tools {

// The bytes of the ending of `line` (a line with its ending, if it has
// one): 2 for CR LF, 1 for LF, 0 for none.
constexpr std::size_t LineEndingLength(std::string_view line) {
  if (line.empty() || line.back() != '\n') return 0;
  return line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1;
}

// `line` without its ending.
constexpr std::string_view WithoutLineEnding(std::string_view line) {
  return line.substr(0, line.size() - LineEndingLength(line));
}

}  // namespace velt::tools
