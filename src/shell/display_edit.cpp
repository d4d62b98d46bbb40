#include "shell/display_edit.h"

#include <array>
#include <string_view>

#include "filemaint/command_lines.h"
#include "menu/keyboard_input.h"
#include "menu/main_bar_items.h"
#include "menu/shared_prompts.h"
#include "screen/text_window.h"

namespace velt {

namespace {

// Display and Edit are one procedure over these values.
struct ShellCommand {
  MainItem mainItem;  // the command's own item of the main bar
  TextWindow window;
  std::string_view loading;
  std::string_view commandLine;
};

constexpr std::array<WindowText, 1> kDisplayLines{
    {{2, 2, "LIST utility is used to display all DATWIR files that exist."}}};
constexpr ShellCommand kDisplay{
    kMainDisplay,
    // clang-format off
    {.row = 6, .col = 8, .rows = 5, .cols = 64, .attr = MakeAttr(15, 3), .title = " File Display Invoked ",
     .lines = kDisplayLines, .prompt = kContinueOrAbort},
    "LIST utility loading all WIRDAT files.", kDisplayLine,
};
// clang-format on

constexpr std::array<WindowText, 1> kEditLines{{{2, 4, "Only the master file WIRDAT is edited!"}}};
constexpr ShellCommand kEdit{
    kMainEdit,
    // clang-format off
    {.row = 6, .col = 14, .rows = 5, .cols = 47, .attr = MakeAttr(15, 5), .title = " Edit Function Invoked ",
     .lines = kEditLines, .prompt = kContinueOrAbort},
    "Screen Editor loading WIRDAT file.", kEditLine,
};
// clang-format on

Entry RunShellCommand(Velt& v, const ShellCommand& c) {
  AssignSoftKey(v, 1, "?");
  OpenTextWindow(v.windows, c.window);
  switch (ContinueOrAbort(v)) {
    case Answer::Help: DrawBarItem(v, MainBarItem(c.mainItem), false); return Entry::HelpFacility;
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
