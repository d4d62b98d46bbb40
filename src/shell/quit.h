#pragma once
#include <string_view>

#include "menu/entry.h"

namespace velt {

inline constexpr std::string_view kTerminationBanner =
    "<< Normal Termination - VELT v1.25      All WIRDAT files left as written >>";

// Asks "Terminate and return to DOS?"; Y ends the program, any other key
// goes back to the main bar with Options selected.
Entry QuitCommand(Velt& v);
// Removes the main window and leaves the banner on a cleared screen.
Entry NormalTermination(Velt& v);
// The end without the question, from wherever the program stood (Q at the
// notice of a terminal too small): every window removed, then the banner
// on a cleared screen, as NormalTermination leaves it.
void EndWithoutAsking(Velt& v);

}  // namespace velt
