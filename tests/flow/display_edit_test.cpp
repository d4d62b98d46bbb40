// Display and Edit: their windows, their three answers, and the run of the
// viewer or the editor with no pause after it.
#include <gtest/gtest.h>

#include "filemaint_trace.h"
#include "golden_screens.h"

namespace velt::test {
namespace {

// Drives the Display and Edit windows with scripted keys and checks what the session recorded. The
// tests loop over one table, so both commands must pass the same checks. A session keeps a
// snapshot at each key wait: waits[0] is the main screen before the first key, waits[n] what
// stands after n keys. The moment the outside program runs falls between two waits, so it is
// caught in the runner's onRun hook.
struct ShellCase {
  const char* name;
  std::vector<std::string> start;  // from the main bar
  // Other ways to the same window. Four Lefts wrap from Options, 1 to 5, then 4, 3 and 2, which is
  // Display. For Edit, space steps right like the arrow, and the third way opens Display and
  // leaves it with ESC before going on to 3.
  std::vector<std::vector<std::string>> otherStarts;
  // Place in the main bar, counted from 1 (Options); compared with MainSel and given to
  // MainBarWith.
  int item;
  std::string_view text, attrs;  // the screen with the window open
  // `loading` is the notice on row 1 while the program runs; `line` is the exact command line the
  // runner must receive.
  std::string_view loading, line;
};

// Built at the first call and shared by the tests from then on. The string_views point into string
// literals, so they stay valid.
const std::vector<ShellCase>& Cases() {
  static const std::vector<ShellCase> cases{
      {"Display",
       {"D"},
       {{"d"}, {key::Right, key::Enter}, {key::Left, key::Left, key::Left, key::Left, key::Enter}},
       2,
       R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘


       ┌─────────────────── File Display Invoked ─────────────────────┐
       │                                                              │
       │ LIST utility is used to display all DATWIR files that exist. │
       │                                                              │
       └─ Press any key to continue or ESC to abort.──────────────────┘














               Press F1 for HELP, ESC to abort sub-levels.
)",
       R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWkkyyyyyyyWWWWWHHHHHHHHHWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################....
................................................................................
.......CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.........
.....##CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.........
.....##CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.........
.....##CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.........
.....##CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.........
.....################################################################...........
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
       "LIST utility loading all WIRDAT files.",
       "LIST.COM WIRDAT*"},
      {"Edit",
       {"E"},
       {{"e"}, {key::Space, key::Space, key::Enter}, {key::Right, "D", key::Esc, key::Right, key::Enter}},
       3,
       R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘


             ┌─────────── Edit Function Invoked ───────────┐
             │                                             │
             │   Only the master file WIRDAT is edited!    │
             │                                             │
             └─ Press any key to continue or ESC to abort.─┘














               Press F1 for HELP, ESC to abort sub-levels.
)",
       R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################....
................................................................................
.............MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...........##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...........##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...........##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...........##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...........###############################################......................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
       "Screen Editor loading WIRDAT file.",
       "ED.COM WIRDAT"},
  };
  return cases;
}

// The window with its shadow over the main screen, not blanked, its item
// highlighted in the bar.
TEST(DisplayEdit, WindowStandsOverTheMainScreenWithItsItemHighlighted) {
  for (const ShellCase& c : Cases()) {
    // Copied because the table is const; the plain letter is added so that it is held to the same
    // screen as the other ways.
    std::vector<std::vector<std::string>> starts = c.otherStarts;
    starts.push_back(c.start);
    for (const auto& start : starts) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(start.size()) + " keys");
      Session s;
      s.Run(start);
      // The ways differ in length, so the window is at the last wait: waits[1] after D, waits[5]
      // after four Lefts and Enter.
      const Snapshot& w = s.waits.back();
      EXPECT_EQ(w.windowCount, 2);
      // The attribute picture also fixes the shadow, which is the window moved two columns left
      // and one row down. Display's window covers rows 6 to 10 from column 8, so its shadow shows
      // in columns 6 and 7 from row 7 and along row 11.
      EXPECT_SCREEN(w.video, {.text = c.text, .attrs = c.attrs, .legend = kVeltLegend});
    }
  }
}

TEST(DisplayEdit, EscLeavesTheItemHighlightedAndEnterOpensItAgain) {
  for (const ShellCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Session s;
    // Waits: 0 main bar, 1 window, 2 after ESC, 3 after Enter. Enter opens what is highlighted, so
    // the window comes back only if ESC left the highlight on the item.
    s.Run(c.start + std::vector<std::string>{key::Esc, key::Enter});
    ASSERT_EQ(s.waits.size(), 4u);
    EXPECT_EQ(s.waits[2].windowCount, 1);
    EXPECT_SCREEN(s.waits[2].video, {.text = kMainScreenText});
    EXPECT_SCREEN(s.waits[2].video, MainBarWith(c.item));
    EXPECT_EQ(s.v.MainSel, c.item);
    // Compared cell for cell: closing and reopening may leave no trace on the screen.
    EXPECT_EQ(s.waits[3].video.Cells(), s.waits[1].video.Cells());
    EXPECT_TRUE(s.runner.lines.empty());
  }
}

TEST(DisplayEdit, HelpDrawsTheItemPlainAndLeavesOnlyTheMainWindow) {
  for (const ShellCase& c : Cases()) {
    for (const std::string& k : {std::string("?"), key::F1}) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, c.start + std::vector<std::string>{k});
      ASSERT_EQ(t.help.size(), 1u);
      // The command window must be closed by the time help starts; the one left is the main
      // window.
      EXPECT_EQ(t.help[0].windows, 1);
      // Items count from 1, so 0 asks for a bar with none highlighted.
      EXPECT_SCREEN(t.help[0].video, MainBarWith(0));
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

TEST(DisplayEdit, AnyOtherKeyRunsTheProgramUnderItsLoadingMessageWithNoPause) {
  for (const ShellCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Session s;
    Video atRun;
    // No count can be -1, so the check for 0 below also fails when the hook was not called.
    int windowsAtRun = -1;
    s.runner.onRun = [&](std::string_view) {
      // A copy is needed, because the main screen is drawn again before Run returns.
      atRun = s.v.video;
      windowsAtRun = s.v.windows.Count();
    };
    s.Run(c.start + std::vector<std::string>{key::F10});
    EXPECT_EQ(s.runner.lines, std::vector<std::string>{std::string(c.line)});
    // Even the main window is closed before the program gets the screen.
    EXPECT_EQ(windowsAtRun, 0);
    const std::string loading = ScreenWith({{1, c.loading}});
    EXPECT_SCREEN(atRun, {.text = loading, .attrs = kBlackedAttrs, .legend = kVeltLegend});
    // The very next key wait is the fresh main screen, Options selected.
    ASSERT_EQ(s.waits.size(), 3u);
    EXPECT_EQ(s.waits[2].windowCount, 1);
    // Commands that pause sound one more tone there. An equal count, with the main screen at the
    // third wait, shows that no pause came between.
    EXPECT_EQ(s.waits[2].tones, s.waits[1].tones);
    EXPECT_SCREEN(s.waits[2].video, {.text = kMainScreenText});
    // Display is 2 and Edit 3, so 1 means the selection was set anew and not left on the item just
    // used.
    EXPECT_SCREEN(s.waits[2].video, MainBarWith(1));
    EXPECT_EQ(s.v.MainSel, 1);
  }
}

}  // namespace
}  // namespace velt::test
