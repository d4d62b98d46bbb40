/*
 * Draws the menu bars and turns keys and left clicks into a choice of item. Items are numbered
 * from 1, so array accesses subtract one and 0 means no item. The caller keeps the selected
 * number; VerticalBarKey and WaitBarKey change it by reference as they redraw, which keeps it in
 * step with the highlight. VerticalBarKey reads v.KeyCode, so a key wait must come before it.
 */
#include "menu/bar_look.h"

#include "menu/keyboard_input.h"
#include "pc/keys.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr int kVerticalBarCols = 13;

}  // namespace

// `item` must be in range, as it is not checked; an item without a command throws
// std::bad_optional_access.
Entry ItemCommand(std::span<const BarItem> items, int item) {
  return items[static_cast<std::size_t>(item - 1)].command.value();
}

void DrawBarItem(Velt& v, const BarItem& item, bool highlighted) {
  Video& video = v.video;
  video.MoveCursor(item.row, item.col);
  if (highlighted) {
    video.SetColors(14, 5);
    video.WriteText(item.text, true);
    return;
  }
  video.SetColors(11, 1);
  video.WriteText(item.text.substr(0, 2), false);
  video.SetColors(14, 1);
  // Needs a text of two characters or more: substr(2) throws on a shorter one.
  video.WriteText(item.text.substr(2), true);
}

void DrawBar(Velt& v, std::span<const BarItem> items, int selected) {
  for (std::size_t i = 0; i < items.size(); ++i) DrawBarItem(v, items[i], static_cast<int>(i) + 1 == selected);
}

int MoveHighlight(Velt& v, std::span<const BarItem> items, int from, int to) {
  // Plain comes first, so that when `from` equals `to` the item still ends highlighted.
  DrawBarItem(v, items[static_cast<std::size_t>(from - 1)], false);
  DrawBarItem(v, items[static_cast<std::size_t>(to - 1)], true);
  return to;
}

int OpenVerticalBar(Velt& v, const VerticalBar& bar) {
  const BarItem& first = bar.items.front();
  // Four items from row 3, column 5 give a window at row 2, column 3, six rows high.
  OpenTextWindow(v.windows, {.row = first.row - 1,
                             .col = first.col - 2,
                             .rows = static_cast<int>(bar.items.size()) + 2,
                             .cols = kVerticalBarCols,
                             .attr = bar.attr,
                             .shadow = Shadow::None});
  DrawBar(v, bar.items, 1);
  return 1;
}

BarKey VerticalBarKey(Velt& v, std::span<const BarItem> items, int& selected) {
  const int count = static_cast<int>(items.size());
  if (v.KeyCode == kScanDown || v.KeyCode == kScanUp) {
    const int to = v.KeyCode == kScanDown ? NextItem(selected, count) : PreviousItem(selected, count);
    selected = MoveHighlight(v, items, selected, to);
    return BarKey::Moved;
  }
  if (v.KeyCode == kEnter) return BarKey::Chosen;
  ShortTone(v);
  return BarKey::Unused;
}

int HotItem(std::span<const BarItem> items, const std::string& key) {
  // Extended keys have more than one byte and match nothing.
  if (key.size() != 1) return 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].text.size() > 1 && items[i].text[1] == key[0]) return static_cast<int>(i) + 1;
  return 0;
}

int ItemAt(std::span<const BarItem> items, int row, int col) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const BarItem& item = items[i];
    if (row == item.row && col >= item.col && col < item.col + static_cast<int>(item.text.size()))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

void WaitBarKey(Velt& v, std::span<const BarItem> items, int& selected) {
  WaitKey(v, [&](int row, int col) -> std::optional<std::string> {
    const int item = ItemAt(items, row, col);
    // No answer keeps WaitKey waiting.
    if (item == 0) return std::nullopt;
    selected = MoveHighlight(v, items, selected, item);
    return std::string(1, kEnter);
  });
}

// With five items, 4 gives 5 and 5 gives 1.
int NextItem(int selected, int count) { return selected % count + 1; }
int PreviousItem(int selected, int count) { return selected == 1 ? count : selected - 1; }

}  // namespace velt
