#include "shell/main_bar.h"

#include "shell/keyboard_input.h"

namespace velt {

namespace {


Entry CommandOf(int item) {
  switch (item) {
    case 1: return Entry::OptionsBar;
    case 2: return Entry::DisplayCommand;
    case 3: return Entry::EditCommand;
    case 4: return Entry::HelpFacility;
    default: return Entry::QuitCommand;
  }
}

const BarItem& Item(int n) { return kMainBarItems[static_cast<std::size_t>(n - 1)]; }

}  // namespace

Entry MainBarLoop(Velt& v) {
  AssignSoftKey(v, 1, "H");
  AssignSoftKey(v, 10, "Q");
  WaitKey(v);
  return MainBarKey(v);
}

Entry MainBarKey(Velt& v) {
  constexpr int count = static_cast<int>(kMainBarItems.size());
  if (v.KeyCode == kCodeSpace) v.KeyCode = kCodeRight;
  if (v.KeyCode == kCodeRight || v.KeyCode == kCodeLeft) {
    const int old = v.MainSel;
    const int now = v.KeyCode == kCodeRight ? NextItem(old, count) : PreviousItem(old, count);
    DrawBarItem(v, Item(now), true);
    DrawBarItem(v, Item(old), false);
    v.MainSel = now;
    return now == 1 && v.ReopenOptions == 1 ? Entry::OptionsBar : Entry::MainBarLoop;
  }
  if (const int hot = HotItem(kMainBarItems, v.LastKey); hot != 0) {
    RedrawMainBar(v);
    v.MainSel = hot == 5 ? 1 : hot;  // Quit always comes back with Options selected
    DrawBarItem(v, Item(hot), true);
    return CommandOf(hot);
  }
  if (v.KeyCode != kCodeEnter) {
    ShortTone(v);
    return Entry::MainBarLoop;
  }
  return CommandOf(v.MainSel);
}

void RedrawMainBar(Velt& v) { DrawBar(v, kMainBarItems, 0); }

void ShowFirstSlot(Velt& v, std::string_view name) { DrawBarItem(v, {name, 2, 6}, true); }

}  // namespace velt
