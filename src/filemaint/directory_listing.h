#pragma once
#include "shell/context.h"

namespace velt {

// On the blanked screen: "Sorting Directory" and S.COM, then a cleared
// screen with "Directory of WIRDAT Files" and DIR WIRDAT*, whose listing
// stays for the pause that follows.
void SortAndListDirectory(Velt& v);

}  // namespace velt
