#include "line_render.h"

#include <algorithm>

namespace velt::list {

namespace {
std::size_t NextColumn(std::size_t column, unsigned char ch) {
  return ch == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
}
}  // namespace

bool RenderLine(std::string_view line, std::size_t left, std::span<unsigned char> out) {
  std::fill(out.begin(), out.end(), static_cast<unsigned char>(' '));
  const std::size_t right = left + out.size();
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (column >= right) return true;
    const auto ch = static_cast<unsigned char>(line[i]);
    const std::size_t next = NextColumn(column, ch);
    if (ch != '\t' && column >= left) out[column - left] = ch;
    column = next;
  }
  return false;
}

std::size_t ColumnOf(std::string_view line, std::size_t index) {
  std::size_t column = 0;
  const std::size_t end = std::min(index, line.size());
  for (std::size_t i = 0; i < end; ++i) column = NextColumn(column, static_cast<unsigned char>(line[i]));
  return column;
}

}  // namespace velt::list
