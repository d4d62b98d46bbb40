#include "filemaint/directory_listing.h"

#include "filemaint/command_lines.h"
#include "shell/shared_prompts.h"

namespace velt {

void SortAndListDirectory(Velt& v) {
  v.video.WriteText("Sorting Directory", true);
  RunCommandLine(v, kSortDirectoryLine);
  v.video.ClearScreen();
  v.video.WriteText("Directory of WIRDAT Files", true);
  RunCommandLine(v, kListDirectoryLine);
}

}  // namespace velt
