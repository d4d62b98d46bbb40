#pragma once
// --no-mouse, which velt, list and ed take: the mouse is left to the
// terminal, for the program and every program it starts, through the
// environment setting that the console reads when it opens.
#include <array>

#include "base/command_options.h"

namespace velt {

// Sets VELT_MOUSE=0 in this program's environment.
void LeaveMouseToTerminal();

inline constexpr ProgramOption kNoMouseOption{"--no-mouse", "", "leave the mouse to the terminal",
                                              &LeaveMouseToTerminal};
// The options of a program that takes the terminal, for its table.
inline constexpr std::array kFullScreenOptions{kNoMouseOption};

}  // namespace velt
