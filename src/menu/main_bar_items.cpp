/*
 * Draws the main bar with no highlight, or a highlighted name over its first item.
 */
#include "menu/main_bar_items.h"

namespace velt {

void RedrawMainBar(Velt& v) { DrawBar(v, kMainBarItems, 0); }

void ShowFirstSlot(Velt& v, std::string_view name) {
  const BarItem& first = MainBarItem(kMainOptions);
  DrawBarItem(v, {name, first.row, first.col}, true);
}

}  // namespace velt
