#include "filemaint/options_bar.h"

#include "menu/keyboard_input.h"
#include "pc/keys.h"

namespace velt {

Entry OptionsCommandBar(Velt& v) {
  AssignSoftKey(v, 1, "?");
  v.SubSel = OpenVerticalBar(v, {MakeAttr(15, 1), kOptionsItems});
  for (;;) {
    WaitBarKey(v, kOptionsItems, v.SubSel);
    if (v.LastKey == "?") {
      v.windows.RemoveWindow();
      AssignSoftKey(v, 1, "H");
      return Entry::HelpFacility;
    }
    if (const int hot = HotItem(kOptionsItems, v.LastKey); hot != 0) {
      v.windows.RemoveWindow();
      return ItemCommand(kOptionsItems, hot);
    }
    // Only the last character counts from here on, so the letters H, K and
    // M (either case) act as Up, Left and Right.
    v.KeyCode = static_cast<unsigned char>(v.LastKey.back());
    if (v.KeyCode == kEsc) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 0;
      return Entry::MainBarLoop;
    }
    if (v.KeyCode == kScanRight || v.KeyCode == kScanLeft) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 1;
      return Entry::MainBarKey;
    }
    if (VerticalBarKey(v, kOptionsItems, v.SubSel) == BarKey::Chosen) {
      v.windows.RemoveWindow();
      return ItemCommand(kOptionsItems, v.SubSel);
    }
  }
}

}  // namespace velt
