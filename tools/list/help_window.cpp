/*
 * Shows a fixed list of the viewer's keys in a window over the screen and takes it away again at
 * the next key.
 */
#include "help_window.h"

#include <array>
#include <string_view>

#include "common/screen/window_lines.h"
#include "screen/text_window.h"
#include "screen_layout.h"

namespace velt::list {

namespace {

// Every key of the viewer (viewer_keys.h).
constexpr std::array<std::string_view, 16> kTexts{
    "PgDn Space Ctrl-V    next page; from the last, the next file",
    "PgUp b Alt-V         page before; from the first, the file before",
    "Down j Enter, Up k   one line down or up",
    "Left, Right          sideways, for long lines",
    "Home g <, End G >    first or last page of the file",
    "NUMBER g or G        line NUMBER; NUMBER % goes that share of the way",
    "F f /, ?             find a string, in any case, from the top line",
    "                     shown onwards (? backwards), on into the other",
    "                     files; F then Enter finds the next one",
    "n, N                 find it again the same way, or the other way",
    ":n, :p               the next or the previous file",
    "L l, R r             line numbers, the record ruler: shown or not",
    "T t                  follow the end of a growing file; any key stops",
    "F1 h H               this help",
    "ESC                  stops a search; puts out the lit matches",
    "X x q Q, ESC         leave LIST (ESC once no match is lit)",
};
// Built from kTexts at compile time. The array's size is written out there: a line too many does
// not compile, while a size set too large leaves empty lines at the end.
constexpr auto kLines = tools::StackedLines(2, 3, kTexts);
// The third number grows with kLines, so added lines need no change here; the other numbers are
// fixed.
constexpr TextWindow kHelpWindow{
    2, 5, static_cast<int>(kLines.size()) + 4, 75, kHelpAttr, " LIST Help ", kLines, tools::kAnyKeyPrompt};

}  // namespace

void ShowHelpWindow(tools::ScreenSession& io) {
  // Leaving at once when the window does not open keeps RemoveWindow paired with a window opened
  // here.
  if (!OpenTextWindow(io.windows, kHelpWindow)) return;
  // The key is dropped, so pressing X here closes the help and does not leave the viewer.
  io.WaitKey();
  io.windows.RemoveWindow();
}

}  // namespace velt::list
