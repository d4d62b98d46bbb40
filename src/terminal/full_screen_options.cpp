/*
 * Turns the options into environment settings, replacing any value already set there.
 */
#include "terminal/full_screen_options.h"

#include <cstdlib>

#include "terminal/terminal_traits.h"

namespace velt {

void LeaveMouseToTerminal() { ::setenv(kMouseVariable, kNoMouse, 1); }

void DrawInMonochrome() { ::setenv(kNoColourVariable, "1", 1); }

}  // namespace velt
