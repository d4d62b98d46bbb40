#include "list/help_window.h"

#include <array>
#include <string_view>

#include "list/screen_layout.h"

namespace velt::list {

namespace {

constexpr int kRow = 5, kCol = 10, kCols = 62;
constexpr std::string_view kTitle = " LIST Help ";
constexpr std::string_view kPrompt = " Press any key to continue. ";
constexpr std::array<std::string_view, 10> kLines{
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
constexpr int kRows = static_cast<int>(kLines.size()) + 4;

}  // namespace

void ShowHelpWindow(ViewerIo& io) {
  if (!io.windows.OpenWindow(kRow, kCol, kRows, kCols, kHelpAttr, Border::Single, Shadow::Left, Explode::Yes)) return;
  io.windows.TitleWindow(TitleAt::TopCentre, kTitle);
  for (std::size_t i = 0; i < kLines.size(); ++i) io.windows.PrintWindow(static_cast<int>(i) + 2, 3, kLines[i]);
  io.windows.PrintWindow(kRows - 1, 2, kPrompt);
  io.WaitKey();
  io.windows.RemoveWindow();
}

}  // namespace velt::list
