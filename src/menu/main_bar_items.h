#pragma once
// The main command bar on row 2: its items and their commands, and the first
// slot, which shows the active command's name.
#include <array>
#include <string_view>

#include "menu/bar_look.h"

namespace velt {

// The main bar's items, numbered as MainSel counts them.
enum MainItem : int { kMainOptions = 1, kMainDisplay, kMainEdit, kMainHelp, kMainQuit };

inline constexpr std::array<BarItem, 5> kMainBarItems{{
    {" Options ", 2, 6, Entry::OptionsBar},
    {" Display ", 2, 20, Entry::DisplayCommand},
    {" Edit    ", 2, 35, Entry::EditCommand},
    {" Help    ", 2, 49, Entry::HelpFacility},
    {" Quit    ", 2, 63, Entry::QuitCommand},
}};
static_assert(EveryItemHasACommand(kMainBarItems));
static_assert(kMainBarItems.size() == kMainQuit);

inline constexpr const BarItem& MainBarItem(int item) { return kMainBarItems[static_cast<std::size_t>(item - 1)]; }

// All five items plain.
void RedrawMainBar(Velt& v);
// A command's 9-character name highlighted in row 2, columns 6 to 14.
void ShowFirstSlot(Velt& v, std::string_view name);

}  // namespace velt
