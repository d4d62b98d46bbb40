/*
 * Fills a window from a table entry, writing its texts over the freshly drawn frame.
 */
#include "screen/text_window.h"

namespace velt {

bool OpenTextWindow(WindowStack& windows, const TextWindow& w) {
  // The calls below write to the top window, so a refusal must end here.
  if (!windows.OpenWindow(w.row, w.col, w.rows, w.cols, w.attr, w.border, w.shadow, w.explode)) return false;
  if (!w.title.empty()) windows.TitleWindow(w.titleAt, w.title);
  for (const WindowText& line : w.lines) windows.PrintWindow(line.row, line.col, line.text);
  if (!w.prompt.empty()) windows.PrintWindow(w.rows - 1, w.promptCol, w.prompt);
  return true;
}

}  // namespace velt
