// Frames, shadows, the explode animation, titles and the stack's capacity.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "harness/golden_screen.h"
#include "screen/text_window.h"
#include "screen/window_stack.h"

namespace velt {
namespace {

using test::AttrLegend;

// A screen where every cell differs, so any unrestored cell shows.
void Scribble(Video& v) {
  // Codes run from 33 to 122, so a plain blank never occurs, and a step to the next column changes
  // both character and colour. Blanks or colours left by a window therefore stand out.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      v.QPRINT(r, c, std::string(1, static_cast<char>(33 + (r * 7 + c) % 90)), (r + c) % 256);
}

// Each case lists the frames as row, column, rows and columns. In the first case frame k is 2k by
// 8k around the window's middle: the rows reach 12 at the sixth frame, and the seventh only widens
// 48 columns to 52. The last frame must be the window itself, since its border is what stays on
// the screen.
TEST(ExplodeFrames, FollowTheGrowthRule) {
  struct Case {
    int row, col, rows, cols;
    std::vector<Frame> frames;
  };
  const std::vector<Case> cases{
      {6,
       20,
       12,
       52,
       {{11, 42, 2, 8},
        {10, 38, 4, 16},
        {9, 34, 6, 24},
        {8, 30, 8, 32},
        {7, 26, 10, 40},
        {6, 22, 12, 48},
        {6, 20, 12, 52}}},
      {3, 4, 8, 13, {{6, 8, 2, 5}, {5, 6, 4, 9}, {4, 4, 6, 13}, {3, 4, 8, 13}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExplodeFrames(c.row, c.col, c.rows, c.cols), c.frames);

  // With three rows there is no height left to grow, so only the columns do: 8, 16, 24 and so on
  // to 72 in the ninth frame. Another 8 would make 80, so the tenth stops at 78.
  const auto main = ExplodeFrames(1, 1, 3, 78);
  ASSERT_EQ(main.size(), 10u);
  EXPECT_EQ(main[0], (Frame{1, 36, 3, 8}));
  EXPECT_EQ(main[1], (Frame{1, 32, 3, 16}));
  EXPECT_EQ(main[2], (Frame{1, 28, 3, 24}));
  EXPECT_EQ(main[8], (Frame{1, 4, 3, 72}));
  EXPECT_EQ(main[9], (Frame{1, 1, 3, 78}));

  // Odd sizes start odd, so that the frame stays centred: 3 by 7 at row 13, column 43 has its
  // middle at row 14, column 46, as the full 17 by 49 window has.
  const auto print = ExplodeFrames(6, 22, 17, 49);
  ASSERT_EQ(print.size(), 8u);
  EXPECT_EQ(print[0], (Frame{13, 43, 3, 7}));
  EXPECT_EQ(print.back(), (Frame{6, 22, 17, 49}));
}

// Counts the frames shown and keeps the sizes passed to Pace in order, without looking at the
// contents of the screen.
class CountingPresenter : public Presenter {
 public:
  void Show(const ScreenFrame&) override { ++shows; }
  void Pace(int cells) override { paced.push_back(cells); }
  int shows = 0;
  std::vector<int> paced;
};

TEST(OpenWindow, ExplodeShowsAndPacesEachFrame) {
  Video v;
  CountingPresenter p;
  v.SetPresenter(&p);
  WindowStack w(v);
  w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, Shadow::Left, Explode::Yes);
  EXPECT_EQ(p.shows, 7);
  // Each number is the area of one frame: 2 x 8 = 16, 4 x 16 = 64, up to 12 x 48 = 576 and the
  // full 12 x 52 = 624. The pace thus follows the cells drawn, not the number of frames.
  EXPECT_EQ(p.paced, (std::vector<int>{16, 64, 144, 256, 400, 576, 624}));
  w.OpenWindow(3, 4, 8, 13, 0x1F, Border::Single, Shadow::None, Explode::No);  // no explode: drawn at once
  EXPECT_EQ(p.shows, 7);
}

// A stack told to hide the cursor under its windows hides it from the
// first frame of the first window's growth until the last window goes;
// one not told shows it throughout, as VELT's does.
TEST(WindowStack, HidesTheCursorUnderItsWindowsOnlyWhenTold) {
  for (bool told : {true, false}) {
    SCOPED_TRACE(told ? "told" : "not told");
    // Records the cursor's state as each frame carries it, because asking the Video after
    // OpenWindow returns would miss the frames in between.
    struct CursorPresenter : Presenter {
      void Show(const ScreenFrame& frame) override { shown.push_back(frame.cursorShown); }
      std::vector<bool> shown;
    } p;
    Video v;
    v.SetPresenter(&p);
    WindowStack w(v);
    // This comes before the first OpenWindow, since the very first growth frame is already
    // expected without a cursor.
    if (told) w.HideCursorUnderWindows();
    ASSERT_TRUE(w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, Shadow::Left, Explode::Yes));
    ASSERT_TRUE(w.OpenWindow(8, 25, 8, 32, 0x5F, Border::Single, Shadow::None, Explode::No));
    // Seven entries, all from the first window: the second opens without exploding and so shows no
    // frame of its own.
    EXPECT_EQ(p.shown, std::vector<bool>(7, !told)) << "while the first window grows";
    w.RemoveWindow();
    // One of two windows is gone here. The cursor must come back with the last window, not with
    // the first removal.
    EXPECT_EQ(v.CursorShown(), !told) << "a window still open";
    w.RemoveWindow();
    EXPECT_TRUE(v.CursorShown()) << "no window open";
  }
}

// The five frame styles in the box's colours, and one column beyond it.
TEST(DrawBox, FrameStyles) {
  const struct {
    int border;
    std::string_view text;
  } cases[] = {
      {1, R"(
┌────┐
│    │
│    │
└────┘
)"},
      {2, R"(
╔════╗
║    ║
║    ║
╚════╝
)"},
      {3, R"(
╓────╖
║    ║
║    ║
╙────╜
)"},
      {4, R"(
╒════╕
│    │
│    │
╘════╛
)"},
      {5, R"(
◄════╗
║    ║
║    ║
╚════╝
)"},
      // Any other style is a blank rectangle.
      {0, R"(




)"},
      {6, R"(




)"},
      {-1, R"(




)"},
  };
  // Each letter in an attribute picture stands for one colour value: R is the box's own, and the
  // dot is the 7 that an untouched screen holds.
  const AttrLegend legend{{'R', 0x4E}, {'.', 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.border);
    Video v;
    // The box is 6 columns wide and the area compared is 7, so a box drawn one column too wide
    // would turn the dot at the end of a row into an R.
    DrawBox(v, 5, 10, 4, 6, 0x4E, c.border);
    EXPECT_SCREEN(v, {.area = {5, 10, 4, 7},
                      .text = c.text,
                      .attrs = R"(
RRRRRR.
RRRRRR.
RRRRRR.
RRRRRR.
)",
                      .legend = legend});
  }
  // Two rows or two columns leave no room between the borders. Such a box must leave every cell
  // alone, however long its other side is.
  Video v;
  const auto before = v.Cells();
  DrawBox(v, 5, 10, 2, 20, 0x4E, 1);  // too flat to draw
  DrawBox(v, 5, 10, 20, 2, 0x4E, 1);
  EXPECT_EQ(v.Cells(), before);
}

// W is the same value as the 0x1F that other tests pass: foreground 15 in the low four bits,
// background 1 above them. The shadow is attribute 0, and its cells hold blanks.
const AttrLegend kOnDots{{'W', MakeAttr(15, 1)}, {'.', 0x07}, {'#', 0}};

// The shadow left of column 1 lands at the end of the row above.
TEST(OpenWindow, MainWindowShadowWrapsToRowAbove) {
  Video v;
  v.QFILL(1, 1, 25, 80, '.', 0x07);
  const auto before = v.Cells();
  WindowStack w(v);
  // The shadow lies two columns to the left and one row down, at columns -1 and 0. Row 2's part
  // therefore lands on row 1, columns 79 and 80, and the bottom strip of 78 cells puts two at the
  // end of row 3 and 76 on row 4.
  w.OpenWindow(1, 1, 3, 78, MakeAttr(15, 1), Border::Single, Shadow::Left, Explode::Yes);
  EXPECT_SCREEN(v, {.area = {1, 1, 5, 80},
                    .text = R"(
┌────────────────────────────────────────────────────────────────────────────┐
│                                                                            │
└────────────────────────────────────────────────────────────────────────────┘
                                                                            ....
................................................................................
)",
                    .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################....
................................................................................
)",
                    .legend = kOnDots});
  // The wrapped cells lie outside the window's own columns, so the saved area has to include them,
  // or blanks would stay at columns 79 and 80.
  w.RemoveWindow();
  EXPECT_EQ(v.Cells(), before);
}

// Both shadows start one row below the window's top and end one row below its bottom. For the
// first window, at columns 10 to 15, the side strip is columns 16 and 17 and the bottom strip
// columns 12 to 17. For the second they are columns 8 and 9, and 8 to 13.
TEST(OpenWindow, ShadowsCoverTheirSide) {
  Video v;
  v.QFILL(1, 1, 25, 80, '.', 0x07);
  WindowStack w(v);
  w.OpenWindow(5, 10, 4, 6, 0x1F, Border::Single, Shadow::Right, Explode::No);
  w.OpenWindow(12, 10, 4, 6, 0x1F, Border::Single, Shadow::Left, Explode::No);
  EXPECT_SCREEN(v, {.area = {4, 6, 14, 14},
                    .text = R"(
..............
....┌────┐....
....│    │  ..
....│    │  ..
....└────┘  ..
......      ..
..............
..............
....┌────┐....
..  │    │....
..  │    │....
..  └────┘....
..      ......
..............
)",
                    .attrs = R"(
..............
....WWWWWW....
....WWWWWW##..
....WWWWWW##..
....WWWWWW##..
......######..
..............
..............
....WWWWWW....
..##WWWWWW....
..##WWWWWW....
..##WWWWWW....
..######......
..............
)",
                    .legend = kOnDots});
}

TEST(WindowStack, OverlappingWindowsRemovedInReverseRestoreEverything) {
  for (int shadow : {0, 1, 2}) {
    Video v;
    Scribble(v);
    const auto before = v.Cells();
    WindowStack w(v);
    ASSERT_TRUE(w.OpenWindow(3, 5, 10, 40, 0x1F, Border::Single, static_cast<Shadow>(shadow), Explode::Yes));
    // B overlaps A at rows 6 to 12, columns 20 to 44. Removing B must bring back A's part there as
    // well as the scribble around it, so B's cells have to be saved before its first growth frame
    // is drawn.
    const auto withA = v.Cells();
    ASSERT_TRUE(w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, static_cast<Shadow>(shadow), Explode::Yes));
    // Text written into the window is not saved by itself; it goes because the cells beneath it
    // are put back.
    w.PrintWindow(2, 2, "inside B");
    w.RemoveWindow();
    EXPECT_EQ(v.Cells(), withA) << shadow;
    w.RemoveWindow();
    EXPECT_EQ(v.Cells(), before) << shadow;
    EXPECT_EQ(w.Count(), 0);
  }
}

// The shadow counts in what is saved: 12 + 1 rows by 52 + 2 columns make 702 cells, and 2 x 702 +
// 1 = 1,405 words are reserved. The next record holds its start already, before a window uses it,
// which is why Record(2) can be read with one window open.
TEST(WindowStack, SavePositionsReserveTwiceTheCellsPlusOne) {
  Video v;
  WindowStack w(v);
  w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, Shadow::Left, Explode::Yes);  // saves 13 x 54 = 702 cells
  EXPECT_EQ(w.Record(1).saveStart, 0);
  EXPECT_EQ(w.Record(2).saveStart, 1405);
  w.OpenWindow(3, 4, 7, 13, 0x8F, Border::Single, Shadow::None, Explode::Yes);  // 91 cells, reserves 183 words
  EXPECT_EQ(w.Record(3).saveStart, 1405 + 183);
  w.RemoveWindow();
  w.OpenWindow(3, 4, 7, 13, 0x8F, Border::Single, Shadow::None, Explode::Yes);  // the same depth reuses the same space
  EXPECT_EQ(w.Record(2).saveStart, 1405);
  EXPECT_EQ(w.Count(), 2);
}

TEST(WindowStack, RemoveWithNoWindowSaysSoAtTheCursor) {
  Video v;
  v.SetColors(15, 4);
  v.MoveCursor(12, 3);
  WindowStack w(v);
  w.RemoveWindow();
  // The message takes the colours and the position set above, and the cursor then moves to the
  // start of the next row.
  EXPECT_EQ(v.Text(12, 3, 19), "NO WINDOW TO REMOVE");
  EXPECT_EQ(v.AttrAt(12, 3), MakeAttr(15, 4));
  EXPECT_EQ(v.CursorRow(), 13);
  EXPECT_EQ(v.CursorCol(), 1);
  EXPECT_EQ(w.Count(), 0);
  // The failed removal must not take the count below zero: the next window is still number 1 and
  // saves from position 0.
  w.OpenWindow(5, 5, 3, 3, 0x1F, Border::Single, Shadow::None, Explode::No);
  EXPECT_EQ(w.Count(), 1);
  EXPECT_EQ(w.Record(1).saveStart, 0);
}

// A refused window leaves the stack and the screen as they were.
TEST(WindowStack, RefusesWindowsItCannotHold) {
  Video v;
  Scribble(v);
  WindowStack w(v);
  // Windows of 3 by 3 save 9 cells and reserve 19 words each, so the loop can fill all the places
  // without using up the store.
  for (int k = 1; k <= WindowStack::kMaxWindows; ++k)
    ASSERT_TRUE(w.OpenWindow(1, 1, 3, 3, k, Border::Single, Shadow::None, Explode::No)) << k;
  auto screen = v.Cells();
  EXPECT_FALSE(w.OpenWindow(10, 10, 3, 3, 0x1F, Border::Single, Shadow::None, Explode::No));
  EXPECT_EQ(w.Count(), WindowStack::kMaxWindows);
  EXPECT_EQ(v.Cells(), screen);

  Video v2;
  // A second stack on its own screen meets the other limit, the room for saved cells, with only
  // two windows open.
  WindowStack full(v2);
  ASSERT_TRUE(
      full.OpenWindow(1, 1, 25, 80, 0x1F, Border::Single, Shadow::None, Explode::No));  // 2,000 cells, reserves 4,001
  ASSERT_TRUE(full.OpenWindow(1, 1, 25, 80, 0x1F, Border::Single, Shadow::None, Explode::No));  // starts at 4,001
  screen = v2.Cells();
  EXPECT_FALSE(
      full.OpenWindow(1, 1, 25, 80, 0x2F, Border::Single, Shadow::None, Explode::No));  // 8,002 + 2,000 > 10,001
  EXPECT_EQ(full.Count(), 2);
  EXPECT_EQ(v2.Cells(), screen);
  // The same stack still takes a smaller window after a refusal. What must fit is the cells, 8,002
  // + 1,980 = 9,982, and not the 3,961 words they would reserve, which would pass 10,001. The 99
  // columns are accepted although the screen has 80.
  EXPECT_TRUE(full.OpenWindow(1, 1, 20, 99, 0x2F, Border::None, Shadow::None, Explode::No));  // 8,002 + 1,980 fits

  for (auto [rows, cols] :
       std::vector<std::pair<int, int>>{{2, 10}, {10, 2}, {-5, 10}, {10, -5}, {0, 0}, {32767, 32767}}) {
    // Each size gets a fresh screen, which must stay blank: the refusal comes before any growth
    // frame. For the largest size the shadow makes 32,768 x 32,769 cells, and twice that no longer
    // fits a 32-bit int.
    Video v3;
    WindowStack w3(v3);
    const auto blank = v3.Cells();
    EXPECT_FALSE(w3.OpenWindow(5, 5, rows, cols, 0x1F, Border::Single, Shadow::Left, Explode::Yes))
        << rows << "x" << cols;
    EXPECT_EQ(v3.Cells(), blank);
    EXPECT_EQ(w3.Count(), 0);
  }
}

TEST(TitleWindow, SixPlaces) {
  struct Case {
    int position;
    int row;
    int col;
  };
  // Window at row 6, column 20, 12 rows, 52 columns; a 10-character title.
  for (const Case& c : std::vector<Case>{{1, 6, 22}, {2, 6, 40}, {3, 6, 60}, {4, 17, 22}, {5, 17, 40}, {6, 17, 60}}) {
    Video v;
    WindowStack w(v);
    w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, Shadow::Left, Explode::No);
    w.TitleWindow(static_cast<TitleAt>(c.position), "0123456789");
    EXPECT_EQ(v.Text(c.row, c.col, 10), "0123456789") << c.position;
    EXPECT_EQ(v.AttrAt(c.row, c.col), 0x5F);
  }
  Video v;
  WindowStack w(v);
  w.OpenWindow(6, 20, 12, 52, 0x5F, Border::Single, Shadow::Left, Explode::No);
  w.TitleWindow(TitleAt::TopCentre, " Sort Functions Requested ");
  EXPECT_EQ(v.Text(6, 32, 26), " Sort Functions Requested ");
  // 196 is the horizontal line and 191 the top right corner in code page 437, so the border goes
  // on right up to the title and its corner survives.
  EXPECT_EQ(v.CharAt(6, 31), 196);
  EXPECT_EQ(v.CharAt(6, 71), 191);
  const auto before = v.Cells();
  // Numbers outside 1 to 6 name no place, and the title is dropped without touching the border.
  w.TitleWindow(static_cast<TitleAt>(0), "nothing");
  w.TitleWindow(static_cast<TitleAt>(7), "nothing");
  EXPECT_EQ(v.Cells(), before);
}

TEST(TitleWindow, MainTitleCentredBetweenCorners) {
  Video v;
  WindowStack w(v);
  w.OpenWindow(1, 1, 3, 78, 31, Border::Single, Shadow::Left, Explode::Yes);
  w.TitleWindow(TitleAt::TopCentre, std::string(25, 'T'));
  // Of the 53 columns left over, 26 go to the left and 27 to the right, so the title covers
  // columns 27 to 51. The line characters at 26 and 52 show that it covers no more.
  EXPECT_EQ(v.CharAt(1, 26), 196);
  EXPECT_EQ(v.Text(1, 27, 25), std::string(25, 'T'));
  EXPECT_EQ(v.CharAt(1, 52), 196);
}

const AttrLegend kWindowOnBlack{{'M', MakeAttr(15, 5)}, {'.', 0x07}, {'#', 0}};

// Window rows and columns count from the frame, and a text may lie over it.
TEST(PrintWindow, RelativeToTheTopWindowAndOverTheFrame) {
  Video v;
  WindowStack w(v);
  w.OpenWindow(6, 9, 6, 59, MakeAttr(15, 5), Border::Single, Shadow::Left, Explode::No);
  // Offset 0 is the border itself: row 2, column 3 is screen row 6 + 2 = 8, column 9 + 3 = 12. Row
  // 5 of a six-row window is therefore its bottom border, where the next text replaces part of the
  // line.
  w.PrintWindow(2, 3, "first");
  w.PrintWindow(5, 2, " Press");
  EXPECT_SCREEN(v, {.area = {6, 7, 7, 61},
                    .text = R"(
  ┌─────────────────────────────────────────────────────────┐
  │                                                         │
  │  first                                                  │
  │                                                         │
  │                                                         │
  └─ Press──────────────────────────────────────────────────┘

)",
                    .attrs = R"(
..MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
###########################################################..
)",
                    .legend = kWindowOnBlack});
}

// A table-described window draws what the calls one by one draw.
TEST(OpenTextWindow, DrawsFrameTitleLinesAndPromptInPlace) {
  const WindowText lines[] = {{2, 2, "first line"}, {3, 4, "second"}};
  // The prompt is given a column, 3, but no row: it goes on the bottom border, which is row 6 - 1
  // = 5 in the window's own count.
  const TextWindow table{6,
                         9,
                         6,
                         40,
                         MakeAttr(15, 5),
                         " Title ",
                         lines,
                         " Press a key",
                         3,
                         TitleAt::TopCentre,
                         Border::Double,
                         Shadow::Right,
                         Explode::No};
  Video byTable;
  WindowStack tableStack(byTable);
  ASSERT_TRUE(OpenTextWindow(tableStack, table));

  Video byCalls;
  WindowStack callStack(byCalls);
  callStack.OpenWindow(6, 9, 6, 40, MakeAttr(15, 5), Border::Double, Shadow::Right, Explode::No);
  callStack.TitleWindow(TitleAt::TopCentre, " Title ");
  callStack.PrintWindow(2, 2, "first line");
  callStack.PrintWindow(3, 4, "second");
  callStack.PrintWindow(5, 3, " Press a key");
  // The comparison proves only that both ways agree; the picture after it would catch a mistake
  // they share.
  EXPECT_EQ(byTable.Cells(), byCalls.Cells());
  EXPECT_SCREEN(byTable, {.area = {6, 9, 7, 42},
                          .text = R"(
╔═══════════════ Title ════════════════╗
║                                      ║
║ first line                           ║
║   second                             ║
║                                      ║
╚══ Press a key════════════════════════╝

)",
                          .attrs = R"(
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM..
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM##
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM##
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM##
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM##
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM##
..########################################
)",
                          .legend = kWindowOnBlack});
}

TEST(OpenTextWindow, RefusedWindowWritesNothing) {
  Video v;
  WindowStack w(v);
  const auto before = v.Cells();
  // Title, line and prompt are all filled in, so that any of them written after the refusal would
  // show on the screen.
  const WindowText lines[] = {{1, 1, "x"}};
  EXPECT_FALSE(OpenTextWindow(w, TextWindow{5, 5, 2, 2, 0x1F, " T ", lines, "p"}));
  EXPECT_EQ(v.Cells(), before);
  EXPECT_EQ(w.Count(), 0);
}

}  // namespace
}  // namespace velt
