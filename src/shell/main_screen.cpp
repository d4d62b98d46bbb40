#include "shell/main_screen.h"

#include "shell/main_bar.h"

namespace velt {

Entry BuildMainScreen(Velt& v) {
  Video& video = v.video;
  video.ClearScreen();
  v.windows.OpenWindow(1, 1, 3, 78, MakeAttr(15, 1), Border::Single, Shadow::Left, Explode::Yes);
  v.windows.TitleWindow(TitleAt::TopCentre, kMainTitle);
  DrawBar(v, kMainBarItems, 1);
  video.SetColors(15, 0);
  video.MoveCursor(8, 19);
  video.WriteText(kBannerLine, true);
  video.MoveCursor(9, 20);
  video.WriteText(kNoticeLine, true);
  video.MoveCursor(25, 16);
  video.WriteText(kHintLine, false);
  v.MainSel = 1;
  return Entry::MainBarLoop;
}

}  // namespace velt
