/*
 * Sets one environment variable, overwriting an inherited value, so the option wins.
 */
#include "terminal/mouse_option.h"

#include <cstdlib>

#include "terminal/terminal_traits.h"

namespace velt {

void LeaveMouseToTerminal() { ::setenv(kMouseVariable, kNoMouse, 1); }

}  // namespace velt
