#pragma once
// The sorted-file choice bar that Sort, Print and Clone share, its key loop
// and the member confirmation window.
#include <array>
#include <string_view>

#include "filemaint/file_family.h"
#include "menu/bar_look.h"
#include "menu/entry.h"
#include "menu/shared_prompts.h"

namespace velt {

namespace detail {
constexpr std::array<BarItem, kFamilySize + 1> MakeChoiceBarItems() {
  std::array<BarItem, kFamilySize + 1> items{};
  for (int m = 0; m < kFamilySize; ++m)
    items[static_cast<std::size_t>(m)] = {kFamily[static_cast<std::size_t>(m)].choiceItem, 4 + m, 6};
  items[kFamilySize] = {" Quit    ", 4 + kFamilySize, 6, Entry::QuitCommand};
  return items;
}
}  // namespace detail

// User, Net, Dept, Cable, Port, then Quit: a member each, and Quit's command.
inline constexpr auto kChoiceBarItems = detail::MakeChoiceBarItems();

// Opens the choice-bar window with User highlighted; SubSel = 1.
void DrawChoiceBar(Velt& v);

enum class NavResult { Handled, Chosen, Escaped };
// Acts on the key just read, through KeyCode as read (so "H" moves up and
// "h" does not).  Escaped has already removed the choice bar and the
// sub-menu window and set ReopenOptions = 0; the Options bar comes next.
NavResult ChoiceBarNav(Velt& v);

// How a sub-menu was left: a member 1..5 (the choice bar removed, the
// sub-menu window still open), or member 0 and the entry point to go on with
// (both windows removed).
struct SubMenuChoice {
  int member;
  Entry exit;
};
SubMenuChoice SubMenuLoop(Velt& v);

// The texts of one member confirmation window.
struct MemberConfirmation {
  int attr;
  std::string_view title;
  std::string_view firstLine;
};
// Blanks the work area, shows the window for member m over the sub-menu,
// reads the answer and removes the window.
Answer ConfirmMember(Velt& v, int m, const MemberConfirmation& texts);

}  // namespace velt
