#include "help/help_facility.h"

#include <array>

#include "help/help_topics.h"
#include "shell/bar_look.h"
#include "shell/keyboard_input.h"
#include "shell/main_bar.h"
#include "shell/shared_prompts.h"

namespace velt {

namespace {


constexpr std::string_view kOptionsWord = "OPTIONS";
constexpr std::string_view kOptionsWordBlanks = "       ";

// One of the two pull-down topic menus below the main command bar.
struct TopicMenu {
  HelpMenu menu;
  int row;  // top frame row; the window is 7 rows by 13 columns at column 4
  int attr;
  std::array<BarItem, 5> items;
};

constexpr TopicMenu kTopicsMenu{HelpMenu::Topics, 3, MakeAttr(15, 8),
                                {{{" Options ", 4, 6},
                                  {" Display ", 5, 6},
                                  {" Edit    ", 6, 6},
                                  {" Help    ", 7, 6},
                                  {" Quit    ", 8, 6}}}};

constexpr TopicMenu kOptionsMenu{HelpMenu::Options, 5, MakeAttr(11, 8),
                                 {{{" Files   ", 6, 6},
                                   {" Sort    ", 7, 6},
                                   {" Print   ", 8, 6},
                                   {" Clone   ", 9, 6},
                                   {" Auto-S  ", 10, 6}}}};

// How a level of the menu was left.
enum class LevelExit { LeaveHelp, OpenOptions, BackToTopics };

void OpenTopicMenu(Velt& v, const TopicMenu& m) {
  v.windows.OpenWindow(m.row, 4, 7, 13, m.attr, Border::Single, Shadow::None, Explode::Yes);
  DrawBar(v, m.items, 1);
}

// Down and Up move the highlight, Enter acts, any other key the short tone.
bool MoveOrEnter(Velt& v, const TopicMenu& m, int& current) {
  return VerticalBarKey(v, m.items, current) == BarKey::Chosen;
}

// True when the topic was left with ESC.
bool ShowTopicOf(Velt& v, const TopicMenu& m, int item) {
  return ShowHelpTopic(v, *FindHelpTopic(m.menu, item));
}

// Level 1: Options, Display, Edit, Help, Quit.
LevelExit TopicsLevel(Velt& v) {
  const TopicMenu& m = kTopicsMenu;
  OpenTopicMenu(v, m);
  int current = 1;
  for (;;) {
    WaitKey(v);
    if (LastKeyIsEsc(v)) return LevelExit::LeaveHelp;
    int chosen = HotItem(m.items, v.LastKey);
    if (chosen == 1) return LevelExit::OpenOptions;  // the highlight is not moved first
    if (chosen != 0) {
      current = chosen;
      DrawBar(v, m.items, current);
    } else if (MoveOrEnter(v, m, current)) {
      chosen = current;  // Enter acts on the highlighted item as it stands
    } else {
      continue;
    }
    if (chosen == 1) return LevelExit::OpenOptions;
    if (ShowTopicOf(v, m, chosen)) return LevelExit::LeaveHelp;
  }
}

// Level 2: Files, Sort, Print, Clone, Auto-S, with "OPTIONS" on row 4.
LevelExit OptionsLevel(Velt& v) {
  const TopicMenu& m = kOptionsMenu;
  v.windows.RemoveWindow();  // the topic menu gives way; only one menu is ever open
  WriteHelpHeader(v, kOptionsWordCol, kOptionsWord);
  OpenTopicMenu(v, m);
  int current = 1;
  for (;;) {
    WaitKey(v);
    if (const int hot = HotItem(m.items, v.LastKey); hot != 0) {
      current = hot;
      DrawBar(v, m.items, current);
    } else if (v.KeyCode == kCodeEsc) {
      v.windows.RemoveWindow();
      v.ReopenOptions = 0;
      WriteHelpHeader(v, kOptionsWordCol, kOptionsWordBlanks);
      return LevelExit::BackToTopics;
    } else if (!MoveOrEnter(v, m, current)) {
      continue;
    }
    if (ShowTopicOf(v, m, current)) return LevelExit::LeaveHelp;
  }
}

void EnterHelp(Velt& v) {
  DrawBarItem(v, kMainBarItems[3], false);
  ShowFirstSlot(v, " Help    ");
  BlankWorkArea(v);
  v.windows.OpenWindow(6, 20, 6, 34, MakeAttr(15, 7), Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, " Help Facility Invoked ");
  v.windows.PrintWindow(2, 2, "Select the desired HELP topic.");
  v.windows.PrintWindow(3, 7, "Press ESC to abort.");
}

Entry LeaveHelp(Velt& v, bool optionsMenuOpen) {
  ShowFirstSlot(v, " Options ");
  v.windows.RemoveWindow();  // the topic menu
  v.windows.RemoveWindow();  // the help facility window
  if (optionsMenuOpen) WriteHelpHeader(v, kOptionsWordCol, kOptionsWordBlanks);
  v.MainSel = 1;
  return Entry::MainBarLoop;
}

}  // namespace

Entry HelpFacility(Velt& v) {
  EnterHelp(v);
  for (;;) {
    if (TopicsLevel(v) == LevelExit::LeaveHelp) return LeaveHelp(v, false);
    if (OptionsLevel(v) == LevelExit::LeaveHelp) return LeaveHelp(v, true);
  }
}

}  // namespace velt
