/*
 * Takes a command from its window's answer through a black screen and the outside program to the
 * pause that leads back to the main screen.
 */
#include "menu/shared_prompts.h"

#include "menu/keyboard_input.h"

namespace velt {

Answer ContinueOrAbort(Velt& v) {
  WaitAnyKey(v);
  v.windows.RemoveWindow();
  if (v.LastKey == "?") return Answer::Help;
  if (LastKeyIsEsc(v)) return Answer::Abort;
  return Answer::Go;
}

void PrepareShell(Velt& v) {
  v.windows.RemoveWindow();
  v.video.QFILL(1, 1, 25, 80, ' ', MakeAttr(0, 0));
  v.video.SetColors(15, 0);
  v.video.ClearScreen();
}

void RunCommandLine(Velt& v, std::string_view line) {
  // No key wait comes between drawing and the run, so what was drawn must be shown here.
  v.video.Show();
  v.runner.Run(line);
}

Entry PauseAfterProgram(Velt& v, bool brightWhite) {
  v.video.MoveCursor(23, 1);
  if (brightWhite) v.video.SetColors(15, 0);
  v.video.WriteText("Press any key to continue.", true);
  ShortTone(v);
  WaitAnyKey(v);
  return Entry::BuildMainScreen;
}

void BlankWorkArea(Velt& v) { v.video.QFILL(4, 1, 21, 78, ' ', MakeAttr(7, 1)); }

}  // namespace velt
