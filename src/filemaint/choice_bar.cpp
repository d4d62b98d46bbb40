#include "filemaint/choice_bar.h"

#include "shell/keyboard_input.h"
#include "shell/main_bar.h"

namespace velt {

namespace {

// The choice bar, then the sub-menu window beneath it.
void RemoveSubMenu(Velt& v) {
  v.windows.RemoveWindow();
  v.windows.RemoveWindow();
}

SubMenuChoice ChooseItem(Velt& v, int item) {
  if (item == kChoiceQuit) {
    RemoveSubMenu(v);
    return {0, Entry::QuitCommand};
  }
  v.windows.RemoveWindow();
  return {item, Entry::End};
}

}  // namespace

void DrawChoiceBar(Velt& v) {
  v.windows.OpenWindow(3, 4, 8, 13, MakeAttr(15, 8), Border::Single, Shadow::None, Explode::Yes);
  DrawBar(v, kChoiceBarItems, 1);
  v.SubSel = 1;
}

NavResult ChoiceBarNav(Velt& v) {
  if (v.KeyCode == kCodeEsc) {
    ShowFirstSlot(v, " Options ");
    RemoveSubMenu(v);
    v.ReopenOptions = 0;
    return NavResult::Escaped;
  }
  // Left and Right mean nothing here: the short tone.
  return VerticalBarKey(v, kChoiceBarItems, v.SubSel) == BarKey::Chosen ? NavResult::Chosen
                                                                        : NavResult::Handled;
}

SubMenuChoice SubMenuLoop(Velt& v) {
  for (;;) {
    WaitKey(v);
    if (v.LastKey == "?") {
      RemoveSubMenu(v);
      return {0, Entry::HelpFacility};
    }
    if (const int hot = HotItem(kChoiceBarItems, v.LastKey); hot != 0) return ChooseItem(v, hot);
    switch (ChoiceBarNav(v)) {
      case NavResult::Handled: break;
      case NavResult::Escaped: return {0, Entry::OptionsBar};
      case NavResult::Chosen: return ChooseItem(v, v.SubSel);
    }
  }
}

Answer ConfirmMember(Velt& v, int m, const MemberConfirmation& texts) {
  const FamilyMember& member = Member(m);
  BlankWorkArea(v);
  v.windows.OpenWindow(6, 9, 6, member.confirmWidth, texts.attr, Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, texts.title);
  v.windows.PrintWindow(2, 3, texts.firstLine);
  v.windows.PrintWindow(3, 3, member.orderText);
  WriteContinuePrompt(v);
  return ContinueOrAbort(v);
}

}  // namespace velt
