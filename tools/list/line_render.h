#pragma once
// One line of a file as screen cells, in the reading of its file (see
// common/text/character_look.h): a tab runs to the next multiple of 8 columns,
// an East Asian wide character takes two.  Columns here are the screen's.
#include <cstddef>
#include <span>
#include <string_view>

#include "common/text/character_look.h"
#include "common/text/text_encoding.h"

namespace velt::list {

inline constexpr int kTabWidth = 8;

// Fills `out` with the line's columns from `left` (0-based) on, blanks where
// the line has ended; a wide character cut by either edge is blanks.  True
// when the line goes on past the last cell.
bool RenderLine(std::string_view line, tools::Encoding encoding, std::size_t left, std::span<tools::CharacterLook> out);

// The column (0-based) at which byte `index` of the line is shown (the
// start of the character that holds it); the line's width when index is
// its length.
std::size_t ColumnOf(std::string_view line, std::size_t index, tools::Encoding encoding);

}  // namespace velt::list
