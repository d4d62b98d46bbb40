#pragma once
// Names go to the terminal as text, never as commands: a file name may hold
// any byte but / and NUL, and an escape sequence or a line feed in it would
// recolour the screen or fake a line of a listing.  Every program's
// messages show names through this.

#include <string>
#include <string_view>

namespace velt {

// `text` with every control character shown as '?': the bytes below a
// blank, DEL, and the 8-bit controls, alone or encoded as UTF-8.
std::string TerminalSafe(std::string_view text);

}  // namespace velt
