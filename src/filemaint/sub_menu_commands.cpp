/*
 * Binds each command to its table; the commands differ only in that data.
 */
#include "filemaint/file_commands.h"
#include "filemaint/sub_menu_tables.h"

namespace velt {

Entry SortCommand(Velt& v) { return RunSubMenuCommand(v, kSortMenu); }
Entry PrintCommand(Velt& v) { return RunSubMenuCommand(v, kPrintMenu); }
Entry CloneCommand(Velt& v) { return RunSubMenuCommand(v, kCloneMenu); }

}  // namespace velt
