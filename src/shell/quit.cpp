#include "shell/quit.h"

#include "shell/keyboard_input.h"
#include "shell/main_bar.h"

namespace velt {

Entry QuitCommand(Velt& v) {
  ShowFirstSlot(v, " Quit    ");
  DrawBarItem(v, kMainBarItems[4], false);
  v.MainSel = 1;
  v.windows.OpenWindow(6, 19, 4, 39, MakeAttr(15, 4), Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, " Termination Requested ");
  v.windows.PrintWindow(2, 2, "Terminate and return to DOS?  (Y/N)");
  HighTone(v);
  WaitKey(v);
  v.windows.RemoveWindow();
  if (v.LastKey == "Y") return Entry::NormalTermination;
  ShowFirstSlot(v, " Options ");
  v.video.SetColors(14, 1);
  return Entry::MainBarLoop;
}

Entry NormalTermination(Velt& v) {
  Video& video = v.video;
  v.windows.RemoveWindow();
  video.QFILL(1, 1, 25, 80, ' ', MakeAttr(0, 0));
  video.SetColors(7, 0);
  video.ClearScreen();
  video.SetColors(15, 0);
  video.WriteText(kTerminationBanner, true);
  video.SetColors(7, 0);
  return Entry::End;
}

}  // namespace velt
