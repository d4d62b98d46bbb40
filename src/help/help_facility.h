#pragma once
#include "menu/entry.h"

namespace velt {

// The two-level help topic menu; always ends in the main bar with Options selected.
Entry HelpFacility(Velt& v);

}  // namespace velt
