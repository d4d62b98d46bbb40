// OpenVerticalBar: the one frame of every vertical bar, fitted to its items.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "harness/session.h"
#include "menu/bar_look.h"

namespace velt {
namespace {

// Opens two bars of different height, place and colour over a patterned screen, then checks the
// frame, the items, the untouched surroundings and the screen after removal. The expected frame is
// worked out from the first and last item alone, so the items of a bar must stand in consecutive
// rows and start in the same column.
constexpr std::array<BarItem, 3> kShortBar{{{" Alpha ", 10, 30}, {" Beta  ", 11, 30}, {" Gamma ", 12, 30}}};
constexpr std::array<BarItem, 6> kTallBar{{{" One     ", 4, 6},
                                           {" Two     ", 5, 6},
                                           {" Three   ", 6, 6},
                                           {" Four    ", 7, 6},
                                           {" Five    ", 8, 6},
                                           {" Six     ", 9, 6}}};

TEST(OpenVerticalBar, FramesTheItemsHighlightsTheFirstAndCastsNoShadow) {
  struct Case {
    std::span<const BarItem> items;
    int attr;
  };
  for (const Case& c : {Case{kShortBar, MakeAttr(15, 8)}, Case{kTallBar, MakeAttr(11, 1)}}) {
    SCOPED_TRACE(::testing::PrintToString(c.items.front().text));
    test::Session s;
    // Dots in a colour pair that the bar does not use make a stray write or a shadow outside the
    // frame show up in the comparison.
    s.v.video.QFILL(1, 1, kScreenRows, kScreenCols, '.', MakeAttr(2, 3));
    // This is a copy, whereas v below refers to the live screen and so also shows the state after
    // RemoveWindow.
    const Video before = s.v.video;
    EXPECT_EQ(OpenVerticalBar(s.v, {c.attr, c.items}), 1);
    const Video& v = s.v.video;
    const int top = c.items.front().row - 1;
    const int bottom = c.items.back().row + 1;
    const int left = c.items.front().col - 2;
    // The frame is 13 columns wide for both bars, whatever the length of the texts. For kTallBar,
    // whose first item is at row 4, column 6, it spans rows 3 to 10 and columns 4 to 16.
    const int right = left + 12;
    EXPECT_EQ(v.CharAt(top, left), 218);
    EXPECT_EQ(v.CharAt(top, right), 191);
    EXPECT_EQ(v.CharAt(bottom, left), 192);
    EXPECT_EQ(v.CharAt(bottom, right), 217);
    EXPECT_TRUE(test::AllAttr(v, top, left, bottom - top + 1, 1, c.attr));
    EXPECT_TRUE(test::AllAttr(v, top, right, bottom - top + 1, 1, c.attr));
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const BarItem& item = c.items[i];
      const int size = static_cast<int>(item.text.size());
      EXPECT_EQ(v.Text(item.row, item.col, size), item.text);
      if (i == 0) {
        EXPECT_TRUE(test::AllAttr(v, item.row, item.col, 1, size, MakeAttr(14, 5)));
      } else {
        // The letter after the leading blank has its own colour. For " Beta  " at column 30 that
        // is column 31, and the remaining size - 2 = 5 cells are columns 32 to 36.
        EXPECT_EQ(v.AttrAt(item.row, item.col + 1), MakeAttr(11, 1)) << i;
        EXPECT_TRUE(test::AllAttr(v, item.row, item.col + 2, 1, size - 2, MakeAttr(14, 1))) << i;
      }
    }
    // Nothing outside the frame changes: no shadow on either side or below.
    for (int r = 1; r <= kScreenRows; ++r)
      for (int col = 1; col <= kScreenCols; ++col)
        if (r < top || r > bottom || col < left || col > right) {
          EXPECT_EQ(v.At(r, col), before.At(r, col)) << r << "," << col;
        }
    // The bar must be a single window, so that one RemoveWindow brings back every cell.
    EXPECT_EQ(s.v.windows.Count(), 1);
    s.v.windows.RemoveWindow();
    EXPECT_EQ(v.Cells(), before.Cells());
  }
}

}  // namespace
}  // namespace velt
