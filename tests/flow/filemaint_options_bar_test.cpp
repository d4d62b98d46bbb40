// The Options command bar: its window and items, its navigation, its exits
// and the pull-down mode it hands to the main bar.
#include <gtest/gtest.h>

#include "filemaint_trace.h"
#include "golden_screens.h"

namespace velt::test {
namespace {

// Checks the Options pull-down by key scripts: how it looks when opened, how its highlight moves
// and where its ways out lead. The labels keep their padding, seven characters each, because the
// painted bar is compared with them. Where the screen is enough a test uses Session alone; where
// the route matters it uses RunTraced, whose entries give the order in which parts of the program
// were entered. ReopenOptions links the two bars: a sideways exit sets it, ESC clears it.
constexpr std::array<std::string_view, 6> kItems{" Files ", " Sort  ", " Print ", " Clone ", " Auto-S", " Quit  "};

// Rows 3 to 10, columns 4 to 16, bright white on blue over the main screen,
// which it does not blank, and no shadow.
TEST(OptionsBar, OpensBelowOptionsWithFilesHighlighted) {
  Session s;
  s.Run({"O"});
  ASSERT_EQ(s.waits.size(), 2u);
  const Snapshot& bar = s.waits[1];
  EXPECT_EQ(bar.windowCount, 2);
  // Eleven rows are enough: the bar ends on row 10, and row 11 shows that nothing is painted below
  // it. The text right of the bar on rows 8 and 9 shows that the work area was left as it was.
  EXPECT_SCREEN(bar.video, {.area = {1, 1, 11, 80},
                            .text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  Files    │
   │  Sort     │
   │  Print    │
   │  Clone    │
   │  Auto-S   │  Zentrovalisk File Maintenance Utility
   │  Quit     │   Network wiring records, kept exact
   └───────────┘

)",
                            .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
###WWHHHHHHHWWWW############################################################....
...WWkkyyyyyWWWW................................................................
...WWkkyyyyyWWWW................................................................
...WWkkyyyyyWWWW................................................................
...WWkkyyyyyWWWW..BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.........................
...WWkkyyyyyWWWW...BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB...........................
...WWWWWWWWWWWWW................................................................
................................................................................
)",
                            .legend = kVeltLegend});
  EXPECT_EQ(s.v.SubSel, 1);
}

struct NavCase {
  const char* name;
  std::vector<std::string> keys;  // after O
  int highlighted;
  // Short tones over the whole run: a key that moves the highlight gives none, a key without use
  // gives one.
  int tones;
};

// Positions run from 1 to 6: Up from 1 gives 6, and six Downs go 2, 3, 4, 5, 6, 1. On a PC the Up
// key's extended code has the same value as the letter H, and the bar takes H and h for Up.
TEST(OptionsBar, MovesTheHighlightWithWrapAround) {
  const std::vector<NavCase> cases{
      {"down", {key::Down}, 2, 0},
      {"down twice", {key::Down, key::Down}, 3, 0},
      {"up from Files wraps to Quit", {key::Up}, 6, 0},
      {"down from Quit wraps to Files", {key::Up, key::Down}, 1, 0},
      {"six downs come round", {key::Down, key::Down, key::Down, key::Down, key::Down, key::Down}, 1, 0},
      {"capital H acts as Up", {"H"}, 6, 0},
      {"small h acts as Up too", {"h"}, 6, 0},
      {"space gives the tone", {key::Space}, 1, 1},
      {"an unused letter gives the tone", {"x"}, 1, 1},
      {"Home gives the tone", {key::Home}, 1, 1},
      {"F2 gives the tone", {key::F2}, 1, 1},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(std::vector<std::string>{"O"} + c.keys);
    const Snapshot& last = s.waits.back();
    EXPECT_EQ(last.windowCount, 2);
    EXPECT_TRUE(VerticalBarIs(last.video, kItems, c.highlighted));
    EXPECT_EQ(s.v.SubSel, c.highlighted);
    EXPECT_EQ(s.ShortTones(), c.tones);
  }
}

struct ExitCase {
  const char* name;
  std::vector<std::string> keys;  // after O
  Entry next;
};

// P matches the code of the Down key as H matches Up, yet here it must choose Print. Enter takes
// the highlighted item: two Ups go from 1 to 6 to 5, which is Auto-S.
TEST(OptionsBar, HotLettersAndEnterRunTheirCommandWithTheBarRemoved) {
  const std::vector<ExitCase> cases{
      {"F", {"F"}, Entry::FilesCommand},
      {"s", {"s"}, Entry::SortCommand},
      {"P is Print, never Down", {"P"}, Entry::PrintCommand},
      {"c", {"c"}, Entry::CloneCommand},
      {"A", {"A"}, Entry::AutoSortCommand},
      {"q", {"q"}, Entry::QuitCommand},
      {"F10 delivers Q", {key::F10}, Entry::QuitCommand},
      {"a letter whatever the highlight", {key::Down, key::Down, "A"}, Entry::AutoSortCommand},
      {"Enter on Files", {key::Enter}, Entry::FilesCommand},
      {"Enter on Print", {key::Down, key::Down, key::Enter}, Entry::PrintCommand},
      {"Enter on Auto-S", {key::Up, key::Up, key::Enter}, Entry::AutoSortCommand},
      {"Enter on Quit", {key::Up, key::Enter}, Entry::QuitCommand},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const Trace t = RunTraced(s, std::vector<std::string>{"O"} + c.keys);
    // Two entries come before the bar, so the bar is number 2 and its successor number 3; more may
    // follow.
    ASSERT_GE(t.entries.size(), 4u);
    EXPECT_EQ(t.entries[2], Entry::OptionsBar);
    EXPECT_EQ(t.entries[3], c.next);
    // 1 at entry means that the bar was closed before the command began, not during it.
    EXPECT_EQ(t.windowsAtEntry[3], 1);
    EXPECT_EQ(s.ShortTones(), 0);
  }
}

TEST(OptionsBar, QuestionMarkAndF1GoToHelpWithF1GivenBackToH) {
  for (const std::string& k : {std::string("?"), key::F1}) {
    SCOPED_TRACE(k == "?" ? "?" : "F1");
    Session s;
    const Trace t = RunTraced(s, {"O", k});
    EXPECT_EQ(t.After(Entry::OptionsBar), Entry::HelpFacility);
    ASSERT_EQ(t.help.size(), 1u);
    EXPECT_EQ(t.help[0].windows, 1);
    EXPECT_EQ(t.help[0].f1, "H");
  }
}

struct SidewaysCase {
  const char* name;
  std::vector<std::string> keys;  // after O
  Entry next;
  int reopen;
  int mainSel;  // after the pending key has been handled
};

// A sideways key does two jobs: it closes the bar and is then handled by the main bar without
// another key press, so Right alone goes from 1 to 2 and Left wraps from 1 to 5. ESC is used up by
// the closing, so the selection stays on 1.
TEST(OptionsBar, LeavesSidewaysIntoTheMainBarWithTheKeyPending) {
  const std::vector<SidewaysCase> cases{
      {"ESC", {key::Esc}, Entry::MainBarLoop, 0, 1},
      {"Right", {key::Right}, Entry::MainBarKey, 1, 2},
      {"Left", {key::Left}, Entry::MainBarKey, 1, 5},
      {"capital M is Right", {"M"}, Entry::MainBarKey, 1, 2},
      {"small m is Right", {"m"}, Entry::MainBarKey, 1, 2},
      {"small k is Left", {"k"}, Entry::MainBarKey, 1, 5},
      {"after moving down", {key::Down, key::Down, key::Right}, Entry::MainBarKey, 1, 2},
  };
  for (const SidewaysCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const Trace t = RunTraced(s, std::vector<std::string>{"O"} + c.keys);
    EXPECT_EQ(t.After(Entry::OptionsBar), c.next);
    EXPECT_EQ(s.v.ReopenOptions, c.reopen);
    EXPECT_EQ(s.v.MainSel, c.mainSel);
    const Snapshot& last = s.waits.back();
    EXPECT_EQ(last.windowCount, 1);
    // Row 2, column 6 is where the nine-character label starts; once the selection has moved on,
    // it must be drawn plain again.
    EXPECT_TRUE(BarItemIs(last.video, 2, 6, " Options ", c.mainSel == 1));
    EXPECT_EQ(s.ShortTones(), 0);
  }
}

// With the bar left sideways, the highlight arriving on Options opens it
// again at Files; after ESC it only highlights Options.
TEST(OptionsBar, PullDownModeReopensTheBarOnlyAfterASidewaysExit) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    bool reopened;
  };
  // Space steps right, so Right and four spaces go 2, 3, 4, 5, 1. In the last row ESC ends the
  // mode that the first Right began.
  const std::vector<Case> cases{
      {"Right then Left", {"O", key::Right, key::Left}, true},
      {"Left then Right", {"O", key::Left, key::Right}, true},
      {"Right, round the bar with space", {"O", key::Right, key::Space, key::Space, key::Space, key::Space}, true},
      {"ESC then Right and Left", {"O", key::Esc, key::Right, key::Left}, false},
      {"Right, then ESC from the reopened bar, then Left and Right",
       {"O", key::Right, key::Left, key::Esc, key::Left, key::Right},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // Down is slipped in after the leading O, so each row has to start with O. The bar is thus
    // left on Sort, and the check for item 1 shows that it reopens at Files and not at the old
    // place.
    s.Run(std::vector<std::string>{"O", key::Down} + std::vector<std::string>(c.keys.begin() + 1, c.keys.end()));
    const Snapshot& last = s.waits.back();
    EXPECT_EQ(last.windowCount, c.reopened ? 2 : 1);
    // Options is highlighted in both outcomes; it is the window count that tells a reopened bar
    // from a mere highlight.
    EXPECT_TRUE(BarItemIs(last.video, 2, 6, " Options ", true));
    if (c.reopened) {
      EXPECT_TRUE(VerticalBarIs(last.video, kItems, 1));
    }
  }
}

}  // namespace
}  // namespace velt::test
