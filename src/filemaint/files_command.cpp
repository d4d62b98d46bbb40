/*
 * Runs the Files command: a confirmation window first, then, unless the answer leads elsewhere,
 * the directory sort and listing, and a pause whose result names the next entry point.
 */
#include <array>

#include "filemaint/directory_listing.h"
#include "filemaint/file_commands.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr std::array<WindowText, 1> kFilesLines{
    {{2, 3, "Directory of WIRDAT files that currently exist will be displayed."}}};
// clang-format off
constexpr TextWindow kFilesWindow{.row = 6, .col = 5, .rows = 5, .cols = 70, .attr = MakeAttr(15, 1),
                                  .title = " Files Directory Invoked ", .lines = kFilesLines,
                                  .prompt = kContinueOrAbort};
// clang-format on

}  // namespace

Entry FilesCommand(Velt& v) {
  ShowFirstSlot(v, " Files   ");
  BlankWorkArea(v);
  OpenTextWindow(v.windows, kFilesWindow);
  if (const auto next = HelpOrBackToMainBar(v)) return *next;
  // Help and ESC have returned by now, so the shell is prepared only when programs will really
  // run.
  PrepareShell(v);
  SortAndListDirectory(v);
  return PauseAfterProgram(v);
}

}  // namespace velt
