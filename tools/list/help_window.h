#pragma once
#include "common/screen/screen_session.h"

namespace velt::list {

// The keys of the viewer in a framed window with a shadow; any key closes
// it and the screen is as it was.
void ShowHelpWindow(tools::ScreenSession& io);

}  // namespace velt::list
