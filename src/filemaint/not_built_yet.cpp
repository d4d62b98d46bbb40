#include "filemaint/file_commands.h"
#include "filemaint/options_bar.h"

namespace velt {

// Not built yet: back to the bar.
Entry OptionsCommandBar(Velt&) { return Entry::MainBarLoop; }
Entry FilesCommand(Velt&) { return Entry::MainBarLoop; }
Entry SortCommand(Velt&) { return Entry::MainBarLoop; }
Entry PrintCommand(Velt&) { return Entry::MainBarLoop; }
Entry CloneCommand(Velt&) { return Entry::MainBarLoop; }
Entry AutoSortCommand(Velt&) { return Entry::MainBarLoop; }

}  // namespace velt
