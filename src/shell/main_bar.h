#pragma once
// The main command bar on row 2: its key loop, the handling of a pending
// key, and the first slot that shows the active command's name.
#include <array>
#include <string_view>

#include "shell/bar_look.h"
#include "shell/entry.h"

namespace velt {

inline constexpr std::array<BarItem, 5> kMainBarItems{{
    {" Options ", 2, 6},
    {" Display ", 2, 20},
    {" Edit    ", 2, 35},
    {" Help    ", 2, 49},
    {" Quit    ", 2, 63},
}};

Entry MainBarLoop(Velt& v);
Entry MainBarKey(Velt& v);
// All five items plain.
void RedrawMainBar(Velt& v);
// A command's 9-character name highlighted in row 2, columns 6 to 14.
void ShowFirstSlot(Velt& v, std::string_view name);

}  // namespace velt
