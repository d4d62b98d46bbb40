#pragma once
#include "menu/entry.h"

namespace velt {

// The commands of the Options command bar.
Entry FilesCommand(Velt& v);
Entry SortCommand(Velt& v);
Entry PrintCommand(Velt& v);
Entry CloneCommand(Velt& v);
Entry AutoSortCommand(Velt& v);

}  // namespace velt
