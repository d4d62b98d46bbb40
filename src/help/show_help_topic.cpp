#include "help/help_topics.h"

#include "menu/keyboard_input.h"
#include "menu/shared_prompts.h"

namespace velt {

void WriteHelpHeader(Velt& v, int col, std::string_view text) {
  v.video.MoveCursor(kHelpHeaderRow, col);
  v.video.SetColors(15, 1);
  v.video.WriteText(text, true);
}

bool ShowHelpTopic(Velt& v, const HelpTopic& topic) {
  const bool hasHeader = !topic.header.empty();
  if (hasHeader) WriteHelpHeader(v, kTopicHeaderCol, topic.header);
  // clang-format off
  OpenTextWindow(v.windows, {.row = topic.row, .col = topic.col, .rows = topic.rows, .cols = topic.cols,
                             .attr = kHelpTopicAttr, .title = topic.title, .lines = topic.lines,
                             .prompt = kContinueOrAbort});
  // clang-format on
  WaitAnyKey(v);
  v.windows.RemoveWindow();
  // The header sits outside the window, so removing the window leaves it.
  if (hasHeader) WriteHelpHeader(v, kTopicHeaderCol, kTopicHeaderBlanks);
  // LastKey still holds the answer to WaitAnyKey; a right click counts too, since it answers as
  // ESC.
  return LastKeyIsEsc(v);
}

}  // namespace velt
