#pragma once
// Where the viewer draws on the 80 x 25 screen, and in which colours.
#include <cstddef>

#include "common/screen/screen_layout.h"
#include "screen/cell.h"

namespace velt::list {

using tools::kFirstTextRow;
using tools::kKeyRow;
using tools::kStatusRow;
using tools::kTextRows;
inline constexpr std::size_t kSideStep = 8;  // columns per Left or Right

inline constexpr int kStatusAttr = MakeAttr(15, 1);
inline constexpr int kTextAttr = MakeAttr(7, 0);
inline constexpr int kMatchAttr = MakeAttr(14, 5);      // the match found
inline constexpr int kOtherMatchAttr = MakeAttr(0, 7);  // every other one on the screen
inline constexpr int kNumberAttr = MakeAttr(3, 0);      // the column of line numbers
inline constexpr int kRulerAttr = MakeAttr(7, 1);       // the record ruler
inline constexpr int kRulerFieldAttr = MakeAttr(0, 3);  // a field's columns on it
inline constexpr int kBreakingAttr = MakeAttr(12, 0);   // a record that breaks the file's shape
inline constexpr int kKeyAttr = MakeAttr(14, 1);
inline constexpr int kHotKeyAttr = MakeAttr(11, 1);
inline constexpr int kPromptAttr = MakeAttr(15, 1);
inline constexpr int kHelpAttr = MakeAttr(15, 3);

}  // namespace velt::list
