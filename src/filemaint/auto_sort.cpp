#include <array>

#include "filemaint/directory_listing.h"
#include "filemaint/file_commands.h"
#include "filemaint/sub_menu_tables.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr std::array<WindowText, 2> kAutoSortLines{{
    {2, 4, "The following list of sorted files will all be"},
    {3, 4, "created from the data contained in WIRDAT file."},
}};
// The sorted-file list goes between the lines and the prompt.
// clang-format off
constexpr TextWindow kAutoSortWindow{.row = 5, .col = 9, .rows = 12, .cols = 54, .attr = MakeAttr(15, 7),
                                     .title = " Auto-Sort Request Invoked ", .lines = kAutoSortLines,
                                     .prompt = kContinueOrAbort, .promptCol = 5};
// clang-format on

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
  OpenTextWindow(v.windows, kAutoSortWindow);
  ListSortedFiles(v);
  if (const auto next = HelpOrBackToMainBar(v)) return *next;
  PrepareShell(v);
  RunAllSorts(v);
  v.video.ClearScreen();
  SortAndListDirectory(v);
  return PauseAfterProgram(v);
}

}  // namespace velt
