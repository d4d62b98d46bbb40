#pragma once
// Starts `program /C line` and waits for it to end.  Exec failure is seen
// through a close-on-exec pipe, so a command processor that cannot be
// started is told apart from one that ran and failed.
#include <string>
#include <string_view>

#include "base/status.h"

namespace velt {

// Succeeds when the program ran, whatever its result; fails with the errno
// of why it could not be started.  `inChild` runs in the child before exec
// and must be async-signal-safe.  A `terminal` descriptor (not -1) becomes
// the child's standard input, output and error, so that what it says
// reaches the screen however VELT's own were redirected.
Status RunAndWait(const std::string& program, std::string_view line, void (*inChild)(), int terminal = -1);

}  // namespace velt
