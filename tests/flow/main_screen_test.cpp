// The main screen as BuildMainScreen leaves it.
#include <gtest/gtest.h>

#include "harness/session.h"
#include "shell/main_screen.h"

namespace velt::test {
namespace {

constexpr int kWhiteOnBlue = 31;
constexpr int kHighlight = 14 + 16 * 5;
constexpr int kHot = 11 + 16 * 1;
constexpr int kRest = 14 + 16 * 1;
constexpr int kWhiteOnBlack = 15;

// Checks the five bar items with `selected` highlighted.
void ExpectBar(const Video& v, int selected) {
  const struct { int col; const char* text; } items[] = {
      {6, " Options "}, {20, " Display "}, {35, " Edit    "}, {49, " Help    "}, {63, " Quit    "}};
  for (int i = 0; i < 5; ++i) {
    const int col = items[i].col;
    EXPECT_EQ(v.Text(2, col, 9), items[i].text) << i;
    if (i + 1 == selected) {
      EXPECT_TRUE(AllAttr(v, 2, col, 1, 9, kHighlight)) << items[i].text;
    } else {
      EXPECT_TRUE(AllAttr(v, 2, col, 1, 2, kHot)) << items[i].text;
      EXPECT_TRUE(AllAttr(v, 2, col + 2, 1, 7, kRest)) << items[i].text;
    }
  }
}

TEST(MainScreen, CellsAndColours) {
  Session s;
  s.Run({});
  const Video& v = s.video();
  // The main window with its single frame and centred 25-character title.
  EXPECT_EQ(v.CharAt(1, 1), 218);
  EXPECT_EQ(v.CharAt(1, 78), 191);
  EXPECT_EQ(v.CharAt(3, 1), 192);
  EXPECT_EQ(v.CharAt(3, 78), 217);
  EXPECT_EQ(v.CharAt(2, 1), 179);
  EXPECT_EQ(v.CharAt(2, 78), 179);
  EXPECT_EQ(v.Text(1, 27, 25), std::string(kMainTitle));
  EXPECT_EQ(v.CharAt(1, 26), 196);
  EXPECT_EQ(v.CharAt(1, 52), 196);
  EXPECT_TRUE(AllAttr(v, 1, 1, 3, 5, kWhiteOnBlue));
  EXPECT_TRUE(AllAttr(v, 2, 15, 1, 5, kWhiteOnBlue));
  ExpectBar(v, 1);
  // The shadow: black blanks in columns 79-80 of rows 1-3 and columns 1-76 of row 4.
  EXPECT_TRUE(AllAttr(v, 1, 79, 3, 2, 0));
  EXPECT_TRUE(AllAttr(v, 4, 1, 1, 76, 0));
  EXPECT_TRUE(AllAttr(v, 4, 77, 1, 4, 7));
  // Banner, notice and hint, bright white on black, nothing else on the screen.
  EXPECT_EQ(v.Text(8, 19, 37), "Zentrovalisk File Maintenance Utility");
  EXPECT_EQ(v.Text(9, 20, 34), std::string(kNoticeLine));
  EXPECT_EQ(v.Text(25, 16, 43), "Press F1 for HELP, ESC to abort sub-levels.");
  for (int row = 4; row <= 25; ++row) {
    std::string expect(80, ' ');
    if (row == 8) expect.replace(18, 37, "Zentrovalisk File Maintenance Utility");
    if (row == 9) expect.replace(19, 34, kNoticeLine);
    if (row == 25) expect.replace(15, 43, kHintLine);
    EXPECT_EQ(v.RowText(row), expect) << row;
  }
  EXPECT_EQ(v.AttrAt(8, 19), kWhiteOnBlack);
  EXPECT_EQ(v.AttrAt(25, 58), kWhiteOnBlack);
  EXPECT_EQ(v.AttrAt(25, 59), 7);  // the rest: light grey on black from the clear
  EXPECT_EQ(v.CursorRow(), 25);
  EXPECT_EQ(v.CursorCol(), 59);
  EXPECT_EQ(s.v.windows.Count(), 1);
  EXPECT_EQ(s.v.MainSel, 1);
}

TEST(MainScreen, RebuiltAfterOutsideProgramIsTheSameScreen) {
  Session first;
  first.Run({});
  Session again;
  // Start from a state an outside program would leave: no window, black screen.
  again.v.video.SetColors(15, 0);
  again.v.video.QFILL(1, 1, 25, 80, 'z', 0x4F);
  again.Run({});
  // After an outside program the clear is bright white on black, so only the
  // attribute of the untouched cells differs.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(again.video().RowText(r), first.video().RowText(r)) << r;
  ExpectBar(again.video(), 1);
  EXPECT_EQ(again.v.windows.Count(), 1);
}

}  // namespace
}  // namespace velt::test
