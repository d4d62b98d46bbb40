/*
 * Passes control between the program's screens and commands in a flat loop: each returns the Entry
 * to run next instead of calling it, so going back and forth between them does not deepen the
 * stack.
 */
#include "shell/trampoline.h"

#include "filemaint/file_commands.h"
#include "filemaint/options_bar.h"
#include "help/help_facility.h"
#include "shell/display_edit.h"
#include "shell/main_bar.h"
#include "shell/main_screen.h"
#include "shell/quit.h"

namespace velt {

Entry Step(Velt& v, Entry entry) {
  // No default label, so that a compiler warning for unhandled enumerators can catch an Entry
  // added without its case.
  switch (entry) {
    case Entry::BuildMainScreen: return BuildMainScreen(v);
    case Entry::MainBarLoop: return MainBarLoop(v);
    case Entry::MainBarKey: return MainBarKey(v);
    case Entry::QuitCommand: return QuitCommand(v);
    case Entry::NormalTermination: return NormalTermination(v);
    case Entry::OptionsBar: return OptionsCommandBar(v);
    case Entry::HelpFacility: return HelpFacility(v);
    case Entry::DisplayCommand: return DisplayCommand(v);
    case Entry::EditCommand: return EditCommand(v);
    case Entry::FilesCommand: return FilesCommand(v);
    case Entry::SortCommand: return SortCommand(v);
    case Entry::PrintCommand: return PrintCommand(v);
    case Entry::CloneCommand: return CloneCommand(v);
    case Entry::AutoSortCommand: return AutoSortCommand(v);
    case Entry::End: break;
  }
  // End, or a value without a case, stops the loop.
  return Entry::End;
}

void RunVelt(Velt& v, Entry start) {
  for (Entry entry = start; entry != Entry::End;) entry = Step(v, entry);
}

}  // namespace velt
