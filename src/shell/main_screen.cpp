/*
 * Draws the whole screen afresh and passes control to the main bar; the item highlighted by
 * DrawBar and the one stored in v.MainSel must be the same, since MainBarKey moves the highlight
 * on from MainSel.
 */
#include "shell/main_screen.h"

#include "menu/main_bar_items.h"
#include "screen/text_window.h"

namespace velt {

namespace {

constexpr TextWindow kMainWindow{
    .row = 1, .col = 1, .rows = 3, .cols = 78, .attr = MakeAttr(15, 1), .title = kMainTitle};

}  // namespace

Entry BuildMainScreen(Velt& v) {
  Video& video = v.video;
  video.ClearScreen();
  OpenTextWindow(v.windows, kMainWindow);
  DrawBar(v, kMainBarItems, kMainOptions);
  video.SetColors(15, 0);
  video.MoveCursor(8, 19);
  video.WriteText(kBannerLine, true);
  video.MoveCursor(9, 20);
  video.WriteText(kNoticeLine, true);
  video.MoveCursor(25, 16);
  video.WriteText(kHintLine, false);
  v.MainSel = kMainOptions;
  return Entry::MainBarLoop;
}

}  // namespace velt
