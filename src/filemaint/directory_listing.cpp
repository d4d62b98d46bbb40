/*
 * Holds the two steps Files and Auto-Sort share: the answer to their opening window, then the
 * sorted listing. The answer must come first, because help or ESC has to return before the shell
 * is prepared.
 */
#include "filemaint/directory_listing.h"

#include "filemaint/command_lines.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"

namespace velt {

void SortAndListDirectory(Velt& v) {
  v.video.WriteText("Sorting Directory", true);
  RunCommandLine(v, kSortDirectoryLine);
  // Clears what S.COM printed, so that only the listing is left.
  v.video.ClearScreen();
  v.video.WriteText("Directory of WIRDAT Files", true);
  RunCommandLine(v, kListDirectoryLine);
}

std::optional<Entry> HelpOrBackToMainBar(Velt& v) {
  switch (ContinueOrAbort(v)) {
    case Answer::Help: return Entry::HelpFacility;
    case Answer::Abort:
      // The blanked work area stays; the Options bar is not reopened.
      ShowFirstSlot(v, MainBarItem(kMainOptions).text);
      return Entry::MainBarLoop;
    case Answer::Go: break;
  }
  return std::nullopt;
}

}  // namespace velt
