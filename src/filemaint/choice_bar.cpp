/*
 * Runs a sub-menu's choice bar until a key settles it. DrawChoiceBar has to come before
 * SubMenuLoop, since it sets the SubSel that the loop's key handling works on. The loop answers
 * with an item number and Entry::End, or with item 0 and the entry to go to. ConfirmMember asks
 * about one family member in a window of its own.
 */
#include "filemaint/choice_bar.h"

#include <array>

#include "menu/keyboard_input.h"
#include "menu/main_bar_items.h"
#include "pc/keys.h"
#include "screen/text_window.h"

namespace velt {

namespace {

// The choice bar, then the sub-menu window beneath it.
void RemoveSubMenu(Velt& v) {
  v.windows.RemoveWindow();
  v.windows.RemoveWindow();
}

// Items count from 1, so item 1 reads kChoiceBarItems[0]. An item with a command closes both
// windows; any other closes the bar alone and leaves the sub-menu window up.
SubMenuChoice ChooseItem(Velt& v, int item) {
  if (const auto command = kChoiceBarItems[static_cast<std::size_t>(item - 1)].command) {
    RemoveSubMenu(v);
    return {0, *command};
  }
  v.windows.RemoveWindow();
  return {item, Entry::End};
}

}  // namespace

void DrawChoiceBar(Velt& v) { v.SubSel = OpenVerticalBar(v, {MakeAttr(15, 8), kChoiceBarItems}); }

NavResult ChoiceBarNav(Velt& v) {
  if (v.KeyCode == kEsc) {
    ShowFirstSlot(v, MainBarItem(kMainOptions).text);
    RemoveSubMenu(v);
    v.ReopenOptions = 0;
    return NavResult::Escaped;
  }
  // Left and Right mean nothing here: the short tone.
  return VerticalBarKey(v, kChoiceBarItems, v.SubSel) == BarKey::Chosen ? NavResult::Chosen : NavResult::Handled;
}

SubMenuChoice SubMenuLoop(Velt& v) {
  for (;;) {
    WaitBarKey(v, kChoiceBarItems, v.SubSel);
    if (v.LastKey == "?") {
      RemoveSubMenu(v);
      return {0, Entry::HelpFacility};
    }
    if (const int hot = HotItem(kChoiceBarItems, v.LastKey); hot != 0) return ChooseItem(v, hot);
    switch (ChoiceBarNav(v)) {
      case NavResult::Handled: break;
      // ChoiceBarNav has already removed both windows on Esc; removing them here would take two
      // more.
      case NavResult::Escaped: return {0, Entry::OptionsBar};
      case NavResult::Chosen: return ChooseItem(v, v.SubSel);
    }
  }
}

Answer ConfirmMember(Velt& v, int m, const MemberConfirmation& texts) {
  const FamilyMember& member = Member(m);
  const std::array<WindowText, 2> lines{{{2, 3, texts.firstLine}, {3, 3, member.orderText}}};
  BlankWorkArea(v);
  // clang-format off
  OpenTextWindow(v.windows, {.row = 6, .col = 9, .rows = 6, .cols = member.confirmWidth, .attr = texts.attr,
                             .title = texts.title, .lines = lines, .prompt = kContinueOrAbort});
  // clang-format on
  return ContinueOrAbort(v);
}

}  // namespace velt
