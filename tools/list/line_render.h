#pragma once
// One line of a file as screen cells: every byte is its CP437 glyph, a tab
// runs to the next multiple of 8 columns.
#include <cstddef>
#include <span>
#include <string_view>

namespace velt::list {

inline constexpr int kTabWidth = 8;

// Fills `out` with the line's columns from `left` (0-based) on, blanks where
// the line has ended.  True when the line goes on past the last cell.
bool RenderLine(std::string_view line, std::size_t left, std::span<unsigned char> out);

// The column (0-based) at which byte `index` of the line is shown; the
// line's width when index is its length.
std::size_t ColumnOf(std::string_view line, std::size_t index);

}  // namespace velt::list
