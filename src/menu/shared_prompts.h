#pragma once
// The prompts and screen steps that the commands share around outside programs.
#include <string_view>

#include "menu/context.h"
#include "menu/entry.h"

namespace velt {

// The answer line of the command windows, written on their bottom frame row.
inline constexpr std::string_view kContinueOrAbort = " Press any key to continue or ESC to abort.";

enum class Answer { Help, Abort, Go };

// Reads the key that answers a command window and removes the window.
Answer ContinueOrAbort(Velt& v);

// Removes the main window and leaves a black screen, bright white on black,
// the cursor at row 1, column 1.
void PrepareShell(Velt& v);
// Shows the screen and runs one command line through the command processor.
void RunCommandLine(Velt& v, std::string_view line);
// "Press any key to continue." on row 23 after an outside program, then the
// main screen.  Clone sets bright white on black first.
Entry PauseAfterProgram(Velt& v, bool brightWhite = false);

// Rows 4 to 24, columns 1 to 78 blank in light grey on blue.
void BlankWorkArea(Velt& v);

}  // namespace velt
