#pragma once
// The one look of every bar of VELT: an item is drawn highlighted (yellow on
// magenta) or plain (blank and hot letter light cyan on blue, the rest yellow
// on blue), with the cursor text operations.
#include <span>
#include <string_view>

#include "shell/context.h"

namespace velt {

struct BarItem {
  std::string_view text;  // begins with a blank; the hot letter is text[1]
  int row;
  int col;
};

void DrawBarItem(Velt& v, const BarItem& item, bool highlighted);
// All items top to bottom (or left to right), item `selected` (1-based)
// highlighted; 0 draws every item plain.
void DrawBar(Velt& v, std::span<const BarItem> items, int selected);
// Draws item `from` plain, then item `to` highlighted, as the vertical bars
// move; returns `to`.
int MoveHighlight(Velt& v, std::span<const BarItem> items, int from, int to);
// The last key tests of every vertical bar, by KeyCode: Down and Up move the
// highlight with wrap-around, Enter chooses `selected`, any other key sounds
// the short tone.
enum class BarKey { Moved, Chosen, Unused };
BarKey VerticalBarKey(Velt& v, std::span<const BarItem> items, int& selected);
// The 1-based item whose hot letter is `key`, or 0.
int HotItem(std::span<const BarItem> items, const std::string& key);
// Next and previous item with wrap-around.
int NextItem(int selected, int count);
int PreviousItem(int selected, int count);

}  // namespace velt
