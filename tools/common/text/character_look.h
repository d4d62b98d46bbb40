#pragma once
// How the characters of a file's text stand on the screen of list and ed.
// In PC text every byte is its CP437 glyph, as ever (a control byte too:
// the PC showed one, and a terminal never sees it).  In UTF-8 a character
// the PC has is its CP437 code; one it lacks is a glyph of its own UTF-8,
// two cells wide for the East Asian wide ones, its combining marks with
// it; a control or format character is the stand-in, never sent.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_encoding.h"
#include "screen/video.h"

namespace velt::tools {

// ■: a character that cannot be shown.
inline constexpr unsigned char kStandIn = 0xFE;

struct CharacterLook {
  unsigned char code = ' ';  // the cell's CP437 code: the character, or the glyph's stand-in
  std::string glyph{};       // when not empty, shown instead of the code
  bool wide = false;         // the glyph takes the next cell too
  bool operator==(const CharacterLook&) const = default;
};

// One character of the text, as CharacterEnd delimits it.
CharacterLook LookOf(std::string_view character, Encoding encoding);
// How many cells it takes: LookOf's width, without making the look.
int CellsOf(std::string_view character, Encoding encoding);
// How many cells the characters of a text take.
std::size_t TextCells(std::string_view text, Encoding encoding);

// The looks of the characters of `text` from column `from` (a character
// count) on, as many as fill at most `cells` cells: a wide one that would
// not fit ends them.
std::vector<CharacterLook> LayOut(std::string_view text, Encoding encoding, std::size_t from, std::size_t cells);

// Draws the looks from (row, col) on, one a cell; a wide one takes its cell
// and the next, which the looks hold as a blank that is not drawn (a wide
// one in the last cell, which a layout never makes, is a blank).
void DrawLooks(Video& video, int row, int col, std::span<const CharacterLook> looks, int attr);

}  // namespace velt::tools
