#include "filemaint/directory_listing.h"
#include "filemaint/file_commands.h"
#include "filemaint/sub_menu_tables.h"
#include "shell/main_bar.h"
#include "shell/shared_prompts.h"

namespace velt {

namespace {

// All five sorts in the family's order, each on a cleared screen, so that
// only the directory listing is left at the pause.
void RunAllSorts(Velt& v) {
  bool first = true;
  for (const MemberTexts& member : kSortMenu.members) {
    if (!first) v.video.ClearScreen();
    first = false;
    v.video.WriteText(member.notice, true);
    RunCommandLine(v, member.commandLine);
  }
}

}  // namespace

Entry AutoSortCommand(Velt& v) {
  ShowFirstSlot(v, " Auto-S  ");
  BlankWorkArea(v);
  v.windows.OpenWindow(5, 9, 12, 54, MakeAttr(15, 7), Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, " Auto-Sort Request Invoked ");
  v.windows.PrintWindow(2, 4, "The following list of sorted files will all be");
  v.windows.PrintWindow(3, 4, "created from the data contained in WIRDAT file.");
  ListSortedFiles(v);
  WriteContinuePrompt(v, 5);
  if (const auto next = HelpOrBackToMainBar(v)) return *next;
  PrepareShell(v);
  RunAllSorts(v);
  v.video.ClearScreen();
  SortAndListDirectory(v);
  return PauseAfterProgram(v);
}

}  // namespace velt
