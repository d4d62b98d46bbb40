#pragma once
// Whether the terminal that TERM names can show a full screen at all: not
// when TERM is dumb, nor when its terminfo entry has no cursor addressing
// (cup); and whether it shows colours: not when its entry says fewer than
// eight (max_colors, absent on a VT100).  The compiled entry is read from
// the usual folders, without a curses library; an unset or unknown TERM is
// taken as ANSI with colours, as ever.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "terminal/terminal_traits.h"

namespace velt {

enum class CursorAddressing { Yes, No, Unknown };

// What the bytes of a compiled terminfo entry (term(5), with 16- or 32-bit
// numbers) say; Unknown when they are not such an entry.
CursorAddressing CursorAddressingIn(std::string_view entry);
// The number of colours such an entry gives, 0 when it gives none (absent
// or cancelled); nothing when the bytes are not such an entry.
std::optional<int> ColoursIn(std::string_view entry);

// The folders an entry is looked for in, in order: $TERMINFO,
// $HOME/.terminfo, the parts of $TERMINFO_DIRS (an empty part stands for
// the system's folders), then the system's folders.
std::vector<std::string> TerminfoFolders(const EnvLookup& env);

// The bytes of the first entry for `term` in `folders` (under the first
// letter's folder, or its two hex digits'); nothing when there is none.
std::optional<std::string> FindTerminfoEntry(std::string_view term, const std::vector<std::string>& folders);
// What that entry says; Unknown when there is none.
CursorAddressing LookUpCursorAddressing(std::string_view term, const std::vector<std::string>& folders);

struct TerminalCheck {
  // Whether the terminal can show a full screen; the failure says "this
  // terminal (TERM=dumb) cannot show a full screen".
  Status fullScreen;
  // Its entry gives fewer than eight colours.
  bool colourless = false;
};
// What the environment's TERM and its entry say, read once.
TerminalCheck CheckTerminal(const EnvLookup& env);
// CheckTerminal's answer on the full screen.
Status CheckFullScreen(const EnvLookup& env);

}  // namespace velt
