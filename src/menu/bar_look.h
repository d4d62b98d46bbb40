#pragma once
// The one look of every bar of VELT: an item is drawn highlighted (yellow on
// magenta) or plain (blank and hot letter light cyan on blue, the rest yellow
// on blue), with the cursor text operations.
#include <optional>
#include <span>
#include <string_view>

#include "menu/context.h"
#include "menu/entry.h"

namespace velt {

struct BarItem {
  std::string_view text;  // begins with a blank; the hot letter is text[1]
  int row;
  int col;
  // The entry point that choosing the item enters; none where the bar acts
  // on the item itself (a family member, a help topic).
  std::optional<Entry> command = std::nullopt;
};

// True when every item names its command, as a command bar's items must.
constexpr bool EveryItemHasACommand(std::span<const BarItem> items) {
  for (const BarItem& item : items)
    if (!item.command) return false;
  return true;
}
// The command of item `item` (1-based) of a command bar.
Entry ItemCommand(std::span<const BarItem> items, int item);

void DrawBarItem(Velt& v, const BarItem& item, bool highlighted);
// All items top to bottom (or left to right), item `selected` (1-based)
// highlighted; 0 draws every item plain.
void DrawBar(Velt& v, std::span<const BarItem> items, int selected);
// Draws item `from` plain, then item `to` highlighted, as the vertical bars
// move; returns `to`.
int MoveHighlight(Velt& v, std::span<const BarItem> items, int from, int to);

// A bar of items one below the other in a window of its own below the main
// bar's first item: the Options bar, the sorted-file choice bar and the two
// help menus.  The frame fits the items: one row above and below them, two
// columns to their left, 13 columns wide, with no shadow.
struct VerticalBar {
  int attr;
  std::span<const BarItem> items;
};
// Opens the bar's window with the first item highlighted and returns that
// item's number, 1.
int OpenVerticalBar(Velt& v, const VerticalBar& bar);

// The last key tests of every vertical bar, by KeyCode: Down and Up move the
// highlight with wrap-around, Enter chooses `selected`, any other key sounds
// the short tone.
enum class BarKey { Moved, Chosen, Unused };
BarKey VerticalBarKey(Velt& v, std::span<const BarItem> items, int& selected);
// The 1-based item whose hot letter is `key`, or 0.
int HotItem(std::span<const BarItem> items, const std::string& key);
// The 1-based item drawn at (row, col), or 0.
int ItemAt(std::span<const BarItem> items, int row, int col);
// WaitKey at a bar, whose highlighted item is `selected`: a left click on
// an item moves the highlight there and answers as Enter.
void WaitBarKey(Velt& v, std::span<const BarItem> items, int& selected);
// Next and previous item with wrap-around.
int NextItem(int selected, int count);
int PreviousItem(int selected, int count);

}  // namespace velt
