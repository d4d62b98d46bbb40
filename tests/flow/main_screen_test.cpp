// The main screen as BuildMainScreen leaves it.
#include <gtest/gtest.h>

#include "golden_screens.h"
#include "harness/session.h"

namespace velt::test {
namespace {

// The main window with its single frame and centred title, the bar with
// Options highlighted, the shadow, and banner, notice and hint in bright
// white on black: nothing else on the screen.
TEST(MainScreen, CellsAndColours) {
  Session s;
  s.Run({});
  const Video& v = s.video();
  EXPECT_SCREEN(v, {.text = kMainScreenText, .attrs = kMainScreenAttrs, .legend = kVeltLegend});
  EXPECT_EQ(v.CursorRow(), 25);
  EXPECT_EQ(v.CursorCol(), 59);
  EXPECT_EQ(s.v.windows.Count(), 1);
  EXPECT_EQ(s.v.MainSel, 1);
}

TEST(MainScreen, RebuiltAfterOutsideProgramIsTheSameScreen) {
  Session s;
  // Start from a state an outside program would leave: no window, black screen.
  s.v.video.SetColors(15, 0);
  s.v.video.QFILL(1, 1, 25, 80, 'z', 0x4F);
  s.Run({});
  // After an outside program the clear is bright white on black, so only the
  // attribute of the untouched cells differs.
  EXPECT_SCREEN(s.video(), {.text = kMainScreenText});
  EXPECT_SCREEN(s.video(), {.area = {1, 1, 5, 80},
                            .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################BBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)",
                            .legend = kVeltLegend});
  EXPECT_EQ(s.v.windows.Count(), 1);
}

}  // namespace
}  // namespace velt::test
