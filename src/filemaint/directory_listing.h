#pragma once
#include <optional>

#include "menu/context.h"
#include "menu/entry.h"

namespace velt {

// On the blanked screen: "Sorting Directory" and S.COM, then a cleared
// screen with "Directory of WIRDAT Files" and DIR WIRDAT*, whose listing
// stays for the pause that follows.
void SortAndListDirectory(Velt& v);

// The answer to the Files or Auto-Sort window, which it removes: help, or
// back to the main bar (not the Options bar) with ESC, or nothing when the
// command goes on.
std::optional<Entry> HelpOrBackToMainBar(Velt& v);

}  // namespace velt
