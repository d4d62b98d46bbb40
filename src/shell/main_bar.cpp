/*
 * Runs the main bar as two entry points: MainBarLoop waits for a key, and MainBarKey acts on the
 * key held in v and returns the entry to run next. v.MainSel carries the selected item from one
 * round to the next.
 */
#include "shell/main_bar.h"

#include "menu/keyboard_input.h"
#include "menu/main_bar_items.h"
#include "pc/keys.h"

namespace velt {

Entry MainBarLoop(Velt& v) {
  AssignSoftKey(v, 1, "H");
  AssignSoftKey(v, 10, "Q");
  WaitBarKey(v, kMainBarItems, v.MainSel);
  return MainBarKey(v);
}

Entry MainBarKey(Velt& v) {
  constexpr int kCount = static_cast<int>(kMainBarItems.size());
  if (v.KeyCode == kSpace) v.KeyCode = kScanRight;
  if (v.KeyCode == kScanRight || v.KeyCode == kScanLeft) {
    const int old = v.MainSel;
    const int now = v.KeyCode == kScanRight ? NextItem(old, kCount) : PreviousItem(old, kCount);
    DrawBarItem(v, MainBarItem(now), true);
    DrawBarItem(v, MainBarItem(old), false);
    v.MainSel = now;
    return now == kMainOptions && v.ReopenOptions == 1 ? Entry::OptionsBar : Entry::MainBarLoop;
  }
  // The arrow keys have returned by now; HotItem's 0 means no item matched, which leaves Enter or
  // a refused key.
  if (const int hot = HotItem(kMainBarItems, v.LastKey); hot != 0) {
    RedrawMainBar(v);
    v.MainSel = hot == kMainQuit ? kMainOptions : hot;  // Quit always comes back with Options selected
    DrawBarItem(v, MainBarItem(hot), true);
    return ItemCommand(kMainBarItems, hot);
  }
  if (v.KeyCode != kEnter) {
    ShortTone(v);
    return Entry::MainBarLoop;
  }
  return ItemCommand(kMainBarItems, v.MainSel);
}

}  // namespace velt
