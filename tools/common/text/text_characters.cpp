/*
 * Converts between columns and bytes of a line. In PC text the two are equal, so the answer is
 * immediate; in UTF-8 each function walks from the line's start with CharacterEnd.
 */
#include "common/text/text_characters.h"

#include <algorithm>

namespace velt::tools {

ColumnPlace LocateColumn(std::string_view line, std::size_t column, Encoding encoding) {
  if (encoding == Encoding::PcText)
    return column <= line.size() ? ColumnPlace{column, 0} : ColumnPlace{line.size(), column - line.size()};
  std::size_t at = 0;
  std::size_t n = 0;
  while (n < column && at < line.size()) {
    at = CharacterEnd(line, at, encoding);
    ++n;
  }
  // Column 5 of a three-character line gives the line's size and 2 beyond; inside the line n
  // reaches column, leaving 0.
  return {at, column - n};
}

std::size_t ColumnCount(std::string_view line, Encoding encoding) {
  if (encoding == Encoding::PcText) return line.size();
  std::size_t n = 0;
  for (std::size_t at = 0; at < line.size(); at = CharacterEnd(line, at, encoding)) ++n;
  return n;
}

std::size_t ColumnOfByte(std::string_view line, std::size_t byte, Encoding encoding) {
  if (encoding == Encoding::PcText) return std::min(byte, line.size());
  std::size_t n = 0;
  for (std::size_t at = 0; at < line.size(); ++n) {
    const std::size_t end = CharacterEnd(line, at, encoding);
    // A byte in the middle of a sequence, or in a following mark, belongs to the character that
    // began before it.
    if (byte < end) return n;
    at = end;
  }
  return n;
}

}  // namespace velt::tools
