#pragma once
// Where the full-screen tools draw on the 80 x 25 screen: a status line on
// top, the text below it, and on the bottom row the keys or the latest
// message.
#include "screen/cell.h"

namespace velt::tools {

inline constexpr int kStatusRow = 1;
inline constexpr int kFirstTextRow = 2;
inline constexpr int kKeyRow = kScreenRows;
inline constexpr int kTextRows = kKeyRow - kFirstTextRow;

}  // namespace velt::tools
