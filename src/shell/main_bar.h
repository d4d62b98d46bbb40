#pragma once
// The main command bar's key loop and the handling of a pending key.
#include "menu/entry.h"

namespace velt {

Entry MainBarLoop(Velt& v);
Entry MainBarKey(Velt& v);

}  // namespace velt
