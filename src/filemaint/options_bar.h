#pragma once
#include "shell/entry.h"

namespace velt {

// The Options command bar below the main bar's first item.
Entry OptionsCommandBar(Velt& v);

}  // namespace velt
