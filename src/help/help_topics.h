#pragma once
// The nine help topics: constant windows of fixed text, one per command, and
// the one operation that shows any of them.
#include <span>
#include <string_view>

#include "menu/context.h"
#include "screen/text_window.h"

namespace velt {

// The two topic menus of the help facility.
enum class HelpMenu { Topics, Options };

struct HelpTopic {
  std::string_view name;
  HelpMenu menu;             // where the topic is chosen
  int item;                  // 1-based item of that menu
  std::string_view header;   // written behind "OPTIONS" on row 4; empty for none
  int row, col, rows, cols;  // the window's place and size
  std::string_view title;
  std::span<const WindowText> lines;
};

// Every topic window has this look; only its place and size differ.
inline constexpr int kHelpTopicAttr = MakeAttr(14, 4);

// Row 4 carries "OPTIONS" at column 7 while the Options topic menu is open,
// and an Options topic's header at column 15 while that topic is shown.
inline constexpr int kHelpHeaderRow = 4;
inline constexpr int kOptionsWordCol = 7;
inline constexpr int kTopicHeaderCol = 15;
// Wide enough for the longest header, "= AUTO-S".
inline constexpr std::string_view kTopicHeaderBlanks = "        ";

// FILES, SORT, PRINT, CLONE, AUTO-S, DISPLAY, EDIT, HELP, QUIT.
std::span<const HelpTopic> AllHelpTopics();
// The topic behind an item of a menu, or nullptr (item 1 of the topic menu
// opens the Options topic menu and has none).
const HelpTopic* FindHelpTopic(HelpMenu menu, int item);

// Writes `text` at row 4, column `col`, bright white on blue, with a line end.
void WriteHelpHeader(Velt& v, int col, std::string_view text);

// Shows the topic's window, waits for one key and removes the window again,
// erasing the header.  True when that key was ESC.
bool ShowHelpTopic(Velt& v, const HelpTopic& topic);

}  // namespace velt
