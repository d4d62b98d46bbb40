#include "help/help_topics.h"

#include "shell/keyboard_input.h"
#include "shell/shared_prompts.h"

namespace velt {

void WriteHelpHeader(Velt& v, int col, std::string_view text) {
  v.video.MoveCursor(kHelpHeaderRow, col);
  v.video.SetColors(15, 1);
  v.video.WriteText(text, true);
}

bool ShowHelpTopic(Velt& v, const HelpTopic& topic) {
  const bool hasHeader = !topic.header.empty();
  if (hasHeader) WriteHelpHeader(v, kTopicHeaderCol, topic.header);
  v.windows.OpenWindow(topic.row, topic.col, topic.rows, topic.cols, kHelpTopicAttr, Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, topic.title);
  for (const HelpLine& line : topic.lines) v.windows.PrintWindow(line.row, line.col, line.text);
  WriteContinuePrompt(v);
  WaitKey(v);
  v.windows.RemoveWindow();
  // The header sits outside the window, so removing the window leaves it.
  if (hasHeader) WriteHelpHeader(v, kTopicHeaderCol, kTopicHeaderBlanks);
  return LastKeyIsEsc(v);
}

}  // namespace velt
