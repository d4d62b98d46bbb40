/*
 * Ends the program, with or without the question. QuitCommand opens its window over the main one
 * and takes it away before it looks at the answer, so NormalTermination finds one window less to
 * remove.
 */
#include "shell/quit.h"

#include <array>

#include "menu/keyboard_input.h"
#include "menu/main_bar_items.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr std::array<WindowText, 1> kQuitLines{{{2, 2, "Terminate and return to DOS?  (Y/N)"}}};
// clang-format off
constexpr TextWindow kQuitWindow{.row = 6, .col = 19, .rows = 4, .cols = 39, .attr = MakeAttr(15, 4),
                                 .title = " Termination Requested ", .lines = kQuitLines};
// clang-format on

}  // namespace

Entry QuitCommand(Velt& v) {
  ShowFirstSlot(v, MainBarItem(kMainQuit).text);
  DrawBarItem(v, MainBarItem(kMainQuit), false);
  // Set before the answer is known: after Y it no longer matters, after any other key the bar
  // resumes from here.
  v.MainSel = kMainOptions;
  OpenTextWindow(v.windows, kQuitWindow);
  HighTone(v);
  WaitKey(v);
  v.windows.RemoveWindow();
  if (v.LastKey == "Y") return Entry::NormalTermination;
  ShowFirstSlot(v, MainBarItem(kMainOptions).text);
  v.video.SetColors(14, 1);
  return Entry::MainBarLoop;
}

namespace {

void ShowTerminationBanner(Video& video) {
  video.QFILL(1, 1, 25, 80, ' ', MakeAttr(0, 0));
  video.SetColors(7, 0);
  video.ClearScreen();
  video.SetColors(15, 0);
  video.WriteText(kTerminationBanner, true);
  video.SetColors(7, 0);
}

}  // namespace

Entry NormalTermination(Velt& v) {
  v.windows.RemoveWindow();
  ShowTerminationBanner(v.video);
  return Entry::End;
}

// Empties the window stack whatever its depth, where NormalTermination removes just one.
void EndWithoutAsking(Velt& v) {
  while (v.windows.Count() > 0) v.windows.RemoveWindow();
  ShowTerminationBanner(v.video);
}

}  // namespace velt
