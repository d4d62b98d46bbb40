#include "shell/display_edit.h"

#include <string_view>

#include "filemaint/command_lines.h"
#include "shell/keyboard_input.h"
#include "shell/main_bar.h"
#include "shell/shared_prompts.h"

namespace velt {

namespace {

// Display and Edit are one procedure over these values.
struct ShellCommand {
  int mainItem;  // the command's own item of the main bar
  int row, col, rows, cols, attr;
  std::string_view title;
  int messageRow, messageCol;
  std::string_view message;
  std::string_view loading;
  std::string_view commandLine;
};

constexpr ShellCommand kDisplay{
    2, 6, 8, 5, 64, MakeAttr(15, 3), " File Display Invoked ",
    2, 2, "LIST utility is used to display all DATWIR files that exist.",
    "LIST utility loading all WIRDAT files.", kDisplayLine,
};

constexpr ShellCommand kEdit{
    3, 6, 14, 5, 47, MakeAttr(15, 5), " Edit Function Invoked ",
    2, 4, "Only the master file WIRDAT is edited!",
    "Screen Editor loading WIRDAT file.", kEditLine,
};

Entry RunShellCommand(Velt& v, const ShellCommand& c) {
  AssignSoftKey(v, 1, "?");
  v.windows.OpenWindow(c.row, c.col, c.rows, c.cols, c.attr, Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, c.title);
  v.windows.PrintWindow(c.messageRow, c.messageCol, c.message);
  WriteContinuePrompt(v);
  switch (ContinueOrAbort(v)) {
    case Answer::Help:
      DrawBarItem(v, kMainBarItems[static_cast<std::size_t>(c.mainItem - 1)], false);
      return Entry::HelpFacility;
    case Answer::Abort: return Entry::MainBarLoop;  // the item stays highlighted
    case Answer::Go: break;
  }
  PrepareShell(v);
  v.video.WriteText(c.loading, true);
  RunCommandLine(v, c.commandLine);
  return Entry::BuildMainScreen;  // no pause: the program's screen is simply replaced
}

}  // namespace

Entry DisplayCommand(Velt& v) { return RunShellCommand(v, kDisplay); }
Entry EditCommand(Velt& v) { return RunShellCommand(v, kEdit); }

}  // namespace velt
