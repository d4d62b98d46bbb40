#include "filemaint/options_bar.h"

#include "shell/keyboard_input.h"

namespace velt {

namespace {

constexpr int kEscCode = 27;
constexpr int kEnterCode = 13;
constexpr int kUpCode = 72;
constexpr int kDownCode = 80;
constexpr int kLeftCode = 75;
constexpr int kRightCode = 77;
constexpr int kItemCount = static_cast<int>(kOptionsItems.size());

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

void MoveHighlight(Velt& v, int to) {
  DrawBarItem(v, kOptionsItems[static_cast<std::size_t>(v.SubSel - 1)], false);
  DrawBarItem(v, kOptionsItems[static_cast<std::size_t>(to - 1)], true);
  v.SubSel = to;
}

}  // namespace

Entry OptionsCommandBar(Velt& v) {
  AssignSoftKey(v, 1, "?");
  v.windows.OpenWindow(3, 4, 8, 13, MakeAttr(15, 1), 1, 0, 1);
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
    if (v.KeyCode == kEscCode) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 0;
      return Entry::MainBarLoop;
    }
    if (v.KeyCode == kRightCode || v.KeyCode == kLeftCode) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 1;
      return Entry::MainBarKey;
    }
    if (v.KeyCode == kDownCode) {
      MoveHighlight(v, NextItem(v.SubSel, kItemCount));
    } else if (v.KeyCode == kUpCode) {
      MoveHighlight(v, PreviousItem(v.SubSel, kItemCount));
    } else if (v.KeyCode == kEnterCode) {
      v.windows.RemoveWindow();
      return CommandOf(v.SubSel);
    } else {
      ShortTone(v);
    }
  }
}

}  // namespace velt
