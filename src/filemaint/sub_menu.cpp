/*
 * Carries out Sort, Print or Clone from its table: build the sub-menu, let the user choose a
 * member, confirm it, run its command line. The Entry returned tells the caller where to go next.
 */
#include "filemaint/sub_menu.h"

#include "filemaint/choice_bar.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"

namespace velt {

namespace {

void BuildSubMenu(Velt& v, const SubMenuCommand& c) {
  ShowFirstSlot(v, c.slotName);
  BlankWorkArea(v);
  OpenTextWindow(v.windows, c.window);
  // Comes before the choice bar is opened, because the list is printed into the top window.
  ListSortedFiles(v);
  DrawChoiceBar(v);
}

Entry RunMember(Velt& v, const MemberTexts& member, AfterProgram after) {
  PrepareShell(v);
  v.video.WriteText(member.notice, true);
  RunCommandLine(v, member.commandLine);
  switch (after) {
    case AfterProgram::Pause: return PauseAfterProgram(v);
    case AfterProgram::BrightWhitePause: return PauseAfterProgram(v, true);
    case AfterProgram::MainScreen: break;
  }
  return Entry::BuildMainScreen;
}

}  // namespace

Entry RunSubMenuCommand(Velt& v, const SubMenuCommand& c) {
  BuildSubMenu(v, c);
  const SubMenuChoice choice = SubMenuLoop(v);
  // Both windows are already gone here, so nothing is left to remove.
  if (choice.member == 0) return choice.exit;
  const MemberTexts& member = c.members[static_cast<std::size_t>(choice.member - 1)];
  const Answer answer = ConfirmMember(v, choice.member, {c.window.attr, member.title, member.firstLine});
  v.windows.RemoveWindow();  // the sub-menu window, whatever the answer
  switch (answer) {
    case Answer::Help: return Entry::HelpFacility;
    // Starts the command afresh, which builds a new sub-menu window; the old one must be closed by
    // now.
    case Answer::Abort: return c.self;
    case Answer::Go: break;
  }
  return RunMember(v, member, c.after);
}

}  // namespace velt
