#pragma once
#include "menu/entry.h"

namespace velt {

// The viewer on the whole file family, and the editor on the master file.
Entry DisplayCommand(Velt& v);
Entry EditCommand(Velt& v);

}  // namespace velt
