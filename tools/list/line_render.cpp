/*
 * Lays a line out in screen columns, one character at a time. Drawing and the column lookup
 * advance by the same step, so the column given for a byte agrees with the cell its character is
 * drawn in. Both walk from the line's start, since a tab's width depends on what comes before it.
 */
#include "line_render.h"

#include <algorithm>

#include "common/text/text_characters.h"

namespace velt::list {

namespace {

using tools::CharacterLook;
using tools::Encoding;

std::size_t NextColumn(std::size_t column, std::string_view character, Encoding encoding) {
  // A tab at column 3 runs to 8, one at column 8 to 16, so it takes at least one column.
  if (character == "\t") return (column / kTabWidth + 1) * kTabWidth;
  return column + static_cast<std::size_t>(tools::CellsOf(character, encoding));
}

}  // namespace

bool RenderLine(std::string_view line, Encoding encoding, std::size_t left, std::span<CharacterLook> out) {
  std::fill(out.begin(), out.end(), CharacterLook{});
  const std::size_t right = left + out.size();
  std::size_t column = 0;
  for (std::size_t at = 0; at < line.size();) {
    if (column >= right) return true;
    const std::size_t end = tools::CharacterEnd(line, at, encoding);
    const std::string_view character = line.substr(at, end - at);
    const std::size_t next = NextColumn(column, character, encoding);
    if (next > right && character != "\t") return true;  // a wide one cut by the right edge
    // Tabs, and characters that start left of the window, leave the blanks of the fill; the column
    // still advances past them.
    if (character != "\t" && column >= left) {
      out[column - left] = tools::LookOf(character, encoding);
      if (next - column == 2) out[column + 1 - left] = CharacterLook{};  // the cell it covers
    }
    column = next;
    at = end;
  }
  return false;
}

std::size_t ColumnOf(std::string_view line, std::size_t index, Encoding encoding) {
  std::size_t column = 0;
  const std::size_t end = std::min(index, line.size());
  for (std::size_t at = 0; at < end;) {
    const std::size_t next = tools::CharacterEnd(line, at, encoding);
    if (next > end) break;  // index lies inside this character
    column = NextColumn(column, line.substr(at, next - at), encoding);
    at = next;
  }
  return column;
}

}  // namespace velt::list
