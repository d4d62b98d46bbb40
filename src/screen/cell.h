#pragma once
// One screen cell: low byte the CP437 character code, high byte the attribute.
#include <cstdint>

namespace velt {

using Cell = std::uint16_t;

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenCols;

// Attribute = fg + 16 * bg; a foreground of 16..31 is fg - 16 blinking.
constexpr int MakeAttr(int fg, int bg) { return fg + 16 * bg + (fg > 15 ? 112 : 0); }

constexpr Cell MakeCell(int ch, int attr) { return static_cast<Cell>(((attr & 0xFF) << 8) | (ch & 0xFF)); }
constexpr int CellChar(Cell c) { return c & 0xFF; }
constexpr int CellAttr(Cell c) { return c >> 8; }

}  // namespace velt
