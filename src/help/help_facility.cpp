#include "help/help_facility.h"

#include <array>

#include "help/help_topics.h"
#include "menu/bar_look.h"
#include "menu/keyboard_input.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"
#include "pc/keys.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr std::string_view kOptionsWord = "OPTIONS";
constexpr std::string_view kOptionsWordBlanks = "       ";

// One of the two pull-down topic menus below the main command bar.
struct TopicMenu {
  HelpMenu menu;
  VerticalBar bar;
};

constexpr std::array<BarItem, 5> kTopicsItems{{
    {" Options ", 4, 6},
    {" Display ", 5, 6},
    {" Edit    ", 6, 6},
    {" Help    ", 7, 6},
    {" Quit    ", 8, 6},
}};
constexpr TopicMenu kTopicsMenu{HelpMenu::Topics, {MakeAttr(15, 8), kTopicsItems}};

constexpr std::array<BarItem, 5> kOptionTopicsItems{{
    {" Files   ", 6, 6},
    {" Sort    ", 7, 6},
    {" Print   ", 8, 6},
    {" Clone   ", 9, 6},
    {" Auto-S  ", 10, 6},
}};
constexpr TopicMenu kOptionsMenu{HelpMenu::Options, {MakeAttr(11, 8), kOptionTopicsItems}};

constexpr std::array<WindowText, 2> kHelpFacilityLines{{
    {2, 2, "Select the desired HELP topic."},
    {3, 7, "Press ESC to abort."},
}};
// clang-format off
constexpr TextWindow kHelpFacilityWindow{.row = 6, .col = 20, .rows = 6, .cols = 34, .attr = MakeAttr(15, 7),
                                         .title = " Help Facility Invoked ", .lines = kHelpFacilityLines};
// clang-format on

// How a level of the menu was left.
enum class LevelExit { LeaveHelp, OpenOptions, BackToTopics };

// Down and Up move the highlight, Enter acts, any other key the short tone.
bool MoveOrEnter(Velt& v, const TopicMenu& m, int& current) {
  return VerticalBarKey(v, m.bar.items, current) == BarKey::Chosen;
}

// True when the topic was left with ESC.
bool ShowTopicOf(Velt& v, const TopicMenu& m, int item) { return ShowHelpTopic(v, *FindHelpTopic(m.menu, item)); }

// Level 1: Options, Display, Edit, Help, Quit.
LevelExit TopicsLevel(Velt& v) {
  const TopicMenu& m = kTopicsMenu;
  int current = OpenVerticalBar(v, m.bar);
  for (;;) {
    WaitBarKey(v, m.bar.items, current);
    if (LastKeyIsEsc(v)) return LevelExit::LeaveHelp;
    int chosen = HotItem(m.bar.items, v.LastKey);
    if (chosen == 1) return LevelExit::OpenOptions;  // the highlight is not moved first
    if (chosen != 0) {
      current = chosen;
      DrawBar(v, m.bar.items, current);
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
  int current = OpenVerticalBar(v, m.bar);
  for (;;) {
    WaitBarKey(v, m.bar.items, current);
    if (const int hot = HotItem(m.bar.items, v.LastKey); hot != 0) {
      current = hot;
      DrawBar(v, m.bar.items, current);
    } else if (v.KeyCode == kEsc) {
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
  DrawBarItem(v, MainBarItem(kMainHelp), false);
  ShowFirstSlot(v, MainBarItem(kMainHelp).text);
  BlankWorkArea(v);
  OpenTextWindow(v.windows, kHelpFacilityWindow);
}

Entry LeaveHelp(Velt& v, bool optionsMenuOpen) {
  ShowFirstSlot(v, MainBarItem(kMainOptions).text);
  v.windows.RemoveWindow();  // the topic menu
  v.windows.RemoveWindow();  // the help facility window
  if (optionsMenuOpen) WriteHelpHeader(v, kOptionsWordCol, kOptionsWordBlanks);
  v.MainSel = kMainOptions;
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
