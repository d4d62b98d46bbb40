#pragma once
#include "list/viewer_io.h"

namespace velt::list {

// The keys of the viewer in a framed window with a shadow; any key closes
// it and the screen is as it was.
void ShowHelpWindow(ViewerIo& io);

}  // namespace velt::list
