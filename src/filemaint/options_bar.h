#pragma once
#include <array>

#include "shell/bar_look.h"
#include "shell/entry.h"

namespace velt {

// Files, Sort, Print, Clone, Auto-S and Quit, one below the other under the
// main bar's first item.
inline constexpr std::array<BarItem, 6> kOptionsItems{{
    {" Files ", 4, 6},
    {" Sort  ", 5, 6},
    {" Print ", 6, 6},
    {" Clone ", 7, 6},
    {" Auto-S", 8, 6},
    {" Quit  ", 9, 6},
}};

// The Options command bar below the main bar's first item.
Entry OptionsCommandBar(Velt& v);

}  // namespace velt
