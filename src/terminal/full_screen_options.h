#pragma once
// The options of velt, list and ed, which take the terminal: --no-mouse
// leaves the mouse to the terminal, --mono draws without colours.  Each
// is said to the program and every program it starts through the
// environment setting that the console reads when it opens.
#include <array>

#include "base/command_options.h"

namespace velt {

// Sets VELT_MOUSE=0 in this program's environment.
void LeaveMouseToTerminal();
// Sets NO_COLOR=1 in this program's environment.
void DrawInMonochrome();

inline constexpr ProgramOption kNoMouseOption{"--no-mouse", "", "leave the mouse to the terminal",
                                              &LeaveMouseToTerminal};
inline constexpr ProgramOption kMonoOption{"--mono", "", "draw without colours, as NO_COLOR=1 does", &DrawInMonochrome};
// The options of a program that takes the terminal, for its table.
inline constexpr std::array kFullScreenOptions{kNoMouseOption, kMonoOption};

}  // namespace velt
