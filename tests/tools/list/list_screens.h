#pragma once
// The viewer's screens as golden planes: its colours, and the key row that
// stands under every file.
#include <string_view>

#include "harness/golden_screen.h"
#include "screen_layout.h"

namespace velt::list::test {

// The status row and the prompts share one colour.
inline const velt::test::AttrLegend kListLegend{{'.', kTextAttr},       {'s', kStatusAttr},   {'m', kMatchAttr},
                                                {'o', kOtherMatchAttr}, {'n', kNumberAttr},   {'r', kRulerAttr},
                                                {'f', kRulerFieldAttr}, {'y', kKeyAttr},      {'k', kHotKeyAttr},
                                                {'h', kHelpAttr},       {'b', kBreakingAttr}, {'#', MakeAttr(0, 0)}};

inline constexpr velt::test::ScreenArea kKeyRowArea{kKeyRow, 1, 1, 80};
inline constexpr std::string_view kKeyRowText =
    " F1 Help  PgDn PgUp ↑↓←→  F/? Find  n N Next  L Lines  R Ruler  T Follow  X Exit";
inline constexpr std::string_view kKeyRowAttrs =
    "ykkyyyyyyykkkkkkkkkkkkkkyykkkyyyyyyykkkyyyyyyykyyyyyyyykyyyyyyyykyyyyyyyyykyyyyy";
// A row that the status and prompt colour fills from end to end.
inline constexpr std::string_view kStatusRowAttrs =
    "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss";

}  // namespace velt::list::test
