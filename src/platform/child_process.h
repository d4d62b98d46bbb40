#pragma once
// Starts `program /C line` and waits for it to end.  Exec failure is seen
// through a close-on-exec pipe, so a command processor that cannot be
// started is told apart from one that ran and failed.
#include <string>
#include <string_view>

namespace velt {

// 0 when the program ran (whatever its result), else the errno of why it
// could not be started.  `inChild` runs in the child before exec and must be
// async-signal-safe.
int RunAndWait(const std::string& program, std::string_view line, void (*inChild)());

}  // namespace velt
