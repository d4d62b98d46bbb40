/*
 * Sets the variable with overwrite on, so an inherited value gives way.
 */
#include "platform/mouse_option.h"

#include <cstdlib>

#include "platform/terminal_traits.h"

namespace velt {

void LeaveMouseToTerminal() { ::setenv(kMouseVariable, kNoMouse, 1); }

}  // namespace velt
