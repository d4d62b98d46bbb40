#include "filemaint/directory_listing.h"
#include "filemaint/file_commands.h"
#include "shell/main_bar.h"
#include "shell/shared_prompts.h"

namespace velt {

Entry FilesCommand(Velt& v) {
  ShowFirstSlot(v, " Files   ");
  BlankWorkArea(v);
  v.windows.OpenWindow(6, 5, 5, 70, MakeAttr(15, 1), Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, " Files Directory Invoked ");
  v.windows.PrintWindow(2, 3, "Directory of WIRDAT files that currently exist will be displayed.");
  WriteContinuePrompt(v);
  if (const auto next = HelpOrBackToMainBar(v)) return *next;
  PrepareShell(v);
  SortAndListDirectory(v);
  return PauseAfterProgram(v);
}

}  // namespace velt
