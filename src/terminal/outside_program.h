#pragma once
// An outside program run on VELT's terminal, the way every command line of
// VELT's runs: the terminal is given to it, cooked, and taken back raw when
// it ends, with Ctrl-C and Ctrl-\ kept from ending VELT all the while.
#include <string_view>

#include "base/status.h"
#include "terminal/signal_relay.h"
#include "terminal/tty.h"

namespace velt {

// Runs `line` through the command processor (COMSPEC, or VELT's own
// vcmd) on `tty` and returns when it has ended, whatever its result, with
// the terminal VELT's again.  Fails, naming COMSPEC, when the command
// processor cannot be started.  What the program wrote stays on the
// terminal; where it left the cursor and the colours is not known.
Status RunOutsideProgram(std::string_view line, Tty& tty, SignalRelay& relay);

}  // namespace velt
