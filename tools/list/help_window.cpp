#include "help_window.h"

#include <array>
#include <string_view>

#include "common/screen/window_lines.h"
#include "screen/text_window.h"
#include "screen_layout.h"

namespace velt::list {

namespace {

constexpr std::array<std::string_view, 10> kTexts{
    "PgDn         next page; from the last, the next file",
    "PgUp         page before; from the first, the file before",
    "Up, Down     one line up or down",
    "Home, End    first or last page of the file",
    "Left, Right  sideways, for long lines",
    "F            find a string, in any case, from the top",
    "             line shown onwards and on into the next",
    "             files; F then Enter finds the next one",
    "F1           this help",
    "X or ESC     leave LIST",
};
constexpr auto kLines = tools::StackedLines(2, 3, kTexts);
constexpr TextWindow kHelpWindow{5, 10, static_cast<int>(kLines.size()) + 4, 62, kHelpAttr, " LIST Help ", kLines,
                                 tools::kAnyKeyPrompt};

}  // namespace

void ShowHelpWindow(tools::ScreenSession& io) {
  if (!OpenTextWindow(io.windows, kHelpWindow)) return;
  io.WaitKey();
  io.windows.RemoveWindow();
}

}  // namespace velt::list
