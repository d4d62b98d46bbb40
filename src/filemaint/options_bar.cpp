#include "filemaint/options_bar.h"

#include "shell/keyboard_input.h"

namespace velt {

namespace {

Entry CommandOf(int item) {
  switch (item) {
    case 1: return Entry::FilesCommand;
    case 2: return Entry::SortCommand;
    case 3: return Entry::PrintCommand;
    case 4: return Entry::CloneCommand;
    case 5: return Entry::AutoSortCommand;
    default: return Entry::QuitCommand;
  }
}

}  // namespace

Entry OptionsCommandBar(Velt& v) {
  AssignSoftKey(v, 1, "?");
  v.windows.OpenWindow(3, 4, 8, 13, MakeAttr(15, 1), Border::Single, Shadow::None, Explode::Yes);
  DrawBar(v, kOptionsItems, 1);
  v.SubSel = 1;
  for (;;) {
    WaitKey(v);
    if (v.LastKey == "?") {
      v.windows.RemoveWindow();
      AssignSoftKey(v, 1, "H");
      return Entry::HelpFacility;
    }
    if (const int hot = HotItem(kOptionsItems, v.LastKey); hot != 0) {
      v.windows.RemoveWindow();
      return CommandOf(hot);
    }
    // Only the last character counts from here on, so the letters H, K and
    // M (either case) act as Up, Left and Right.
    v.KeyCode = static_cast<unsigned char>(v.LastKey.back());
    if (v.KeyCode == kCodeEsc) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 0;
      return Entry::MainBarLoop;
    }
    if (v.KeyCode == kCodeRight || v.KeyCode == kCodeLeft) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 1;
      return Entry::MainBarKey;
    }
    if (VerticalBarKey(v, kOptionsItems, v.SubSel) == BarKey::Chosen) {
      v.windows.RemoveWindow();
      return CommandOf(v.SubSel);
    }
  }
}

}  // namespace velt
