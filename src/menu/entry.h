#pragma once
// VELT's commands end by entering another entry point, never by returning to
// the bar that started them.  Each entry point returns the next one and a
// single loop runs them, so the C++ stack stays flat.

namespace velt {

enum class Entry {
  BuildMainScreen,
  MainBarLoop,
  MainBarKey,  // the main bar with a key already pending
  QuitCommand,
  NormalTermination,
  OptionsBar,
  HelpFacility,
  DisplayCommand,
  EditCommand,
  FilesCommand,
  SortCommand,
  PrintCommand,
  CloneCommand,
  AutoSortCommand,
  End,  // the program has ended
};

struct Velt;

}  // namespace velt
