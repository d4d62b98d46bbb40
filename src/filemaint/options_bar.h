#pragma once
#include <array>

#include "menu/bar_look.h"
#include "menu/entry.h"

namespace velt {

// Files, Sort, Print, Clone, Auto-S and Quit, one below the other under the
// main bar's first item.
inline constexpr std::array<BarItem, 6> kOptionsItems{{
    {" Files ", 4, 6, Entry::FilesCommand},
    {" Sort  ", 5, 6, Entry::SortCommand},
    {" Print ", 6, 6, Entry::PrintCommand},
    {" Clone ", 7, 6, Entry::CloneCommand},
    {" Auto-S", 8, 6, Entry::AutoSortCommand},
    {" Quit  ", 9, 6, Entry::QuitCommand},
}};
static_assert(EveryItemHasACommand(kOptionsItems));

// The Options command bar below the main bar's first item.
Entry OptionsCommandBar(Velt& v);

}  // namespace velt
