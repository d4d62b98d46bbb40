// Whole roads through the file-maintenance commands: Sort by user from the
// main bar to the fresh main screen, Auto-Sort's seven lines, Files, and
// every command's three answers.
#include <gtest/gtest.h>

#include "filemaint_trace.h"
#include "golden_screens.h"

namespace velt::test {
namespace {

// Follows key scripts from the main bar through a command to an outside program and back to the
// main screen. A command closes its windows, shows a notice on a cleared screen and hands a line
// to the runner, whose onRun hook lets a test see that moment; commands that pause then wait for a
// key. The Outcomes() table lists command windows with their key routes, and later tests answer
// the prompts with ESC, a help key or another key. Cases get a session each, except in the help
// test, which is one long run.
TEST(Road, SortByUserFromTheMainBarToTheFreshMainScreen) {
  Session s;
  Video atRun;
  int windowsAtRun = -1;
  s.runner.onRun = [&](std::string_view) {
    atRun = s.v.video;
    windowsAtRun = s.v.windows.Count();
  };
  // Waits: 1 Options bar, 2 sort choices, 3 the Sort by USERs window, 4 the pause after the
  // program, 5 the fresh main screen.
  s.Run({"O", "S", "U", "x", key::Esc});
  ASSERT_EQ(s.waits.size(), 6u);

  EXPECT_EQ(s.waits[2].windowCount, 3);
  EXPECT_SCREEN(s.waits[2].video, {.text = kSortSubMenuText, .attrs = kSortSubMenuAttrs, .legend = kVeltLegend});

  // The member's window over the blanked work area, the choice bar gone.
  EXPECT_EQ(s.waits[3].windowCount, 3);
  // The first bar item now reads Sort in place of Options, with the same highlight, so the bar
  // names the command in use. The work area is painted over up to column 78, which also covers the
  // main window's shadow on row 4.
  EXPECT_SCREEN(s.waits[3].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Sort          Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘


        ┌───────────────── Sort by USERs Invoked ─────────────────┐
        │                                                         │
        │  This sort routine will create a file named:  WIRDAT-U  │
        │  The file will be in ascending order of USER's names.   │
        │                                                         │
        └─ Press any key to continue or ESC to abort.─────────────┘













               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb##MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMbbbbbbbbbbb..
bbbbbb###########################################################bbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                   .legend = kVeltLegend});

  EXPECT_EQ(s.runner.lines, std::vector<std::string>{"SORTF.COM WIRDAT WIRDAT-U /+1,24"});
  EXPECT_EQ(windowsAtRun, 0);
  // Taken before the program has written anything, so the notice on row 1 is the sole text.
  EXPECT_SCREEN(atRun,
                {.text = ScreenWith({{1, "Creating: WIRDAT-U"}}), .attrs = kBlackedAttrs, .legend = kVeltLegend});

  const Snapshot& pause = s.waits[4];
  EXPECT_EQ(pause.windowCount, 0);
  // The notice is still on row 1: the hook writes no output in this test, and the pause adds its
  // prompt on row 23 without clearing.
  EXPECT_SCREEN(pause.video, {.text = ScreenWith({{1, "Creating: WIRDAT-U"}, {23, "Press any key to continue."}}),
                              .attrs = kBlackedAttrs,
                              .legend = kVeltLegend});
  // `tones` is a running count, so the difference is what sounded between the two waits: one tone,
  // at the pause.
  EXPECT_EQ(pause.tones, s.waits[3].tones + 1);

  // ESC at the pause goes on like any key.
  const Snapshot& fresh = s.waits[5];
  EXPECT_EQ(fresh.windowCount, 1);
  EXPECT_SCREEN(fresh.video, {.text = kMainScreenText});
  EXPECT_SCREEN(fresh.video, MainBarWith(1));
  EXPECT_EQ(s.v.MainSel, 1);
  // One for the whole road: neither the letters typed nor the way back to the main screen adds a
  // short tone.
  EXPECT_EQ(s.ShortTones(), 1);
}

// Each sort on a cleared screen, whatever the one before left there.
TEST(Road, AutoSortRunsItsSevenLinesInOrderEachOnAClearedScreen) {
  Session s;
  std::vector<Video> atRun;
  s.runner.onRun = [&](std::string_view line) {
    // Copied before the output is written below; the other way round, each picture would hold its
    // own line's output.
    atRun.push_back(s.v.video);
    // Marks the screen so that a missing clear shows: without one, the picture for WIRDAT-N would
    // still hold the output of the WIRDAT-U sort.
    s.v.video.WriteText(std::string(line) + ": done", true);  // the program's own output
  };
  // The first x answers the window and sets off all seven lines; the second ends the single pause
  // after the last of them. So waits[3] is the pause and waits[4] the main screen.
  s.Run({"O", "A", "x", "x"});
  const std::vector<std::string> lines{"SORTF.COM WIRDAT WIRDAT-U /+1,24",
                                       "SORTF.COM WIRDAT WIRDAT-N /+26,36",
                                       "SORTF.COM WIRDAT WIRDAT-D /+68,78",
                                       "SORTF WIRDAT WIRDAT-C /+50,53",
                                       "SORTF WIRDAT WIRDAT-P /+56,58",
                                       "S.COM",
                                       "DIR WIRDAT*"};
  EXPECT_EQ(s.runner.lines, lines);
  // Same order as `lines`: notice i must be on the screen when line i runs.
  const std::vector<std::string_view> notices{"Creating: WIRDAT-U",       "Creating: WIRDAT-N", "Creating: WIRDAT-D",
                                              "Creating: WIRDAT-C",       "Creating: WIRDAT-P", "Sorting Directory",
                                              "Directory of WIRDAT Files"};
  ASSERT_EQ(atRun.size(), notices.size());
  for (std::size_t i = 0; i < notices.size(); ++i) {
    SCOPED_TRACE(notices[i]);
    EXPECT_SCREEN(atRun[i], {.text = ScreenWith({{1, notices[i]}}), .attrs = kBlackedAttrs, .legend = kVeltLegend});
  }
  // At the pause only the listing is left.
  const Snapshot& pause = s.waits[3];
  EXPECT_EQ(pause.windowCount, 0);
  // Row 2 is what the hook wrote for the last line; the outputs of the six before it are gone.
  EXPECT_SCREEN(pause.video, {.text = ScreenWith({{1, "Directory of WIRDAT Files"},
                                                  {2, "DIR WIRDAT*: done"},
                                                  {23, "Press any key to continue."}})});
  EXPECT_SCREEN(s.waits[4].video, MainBarWith(1));
}

// Over the blanked work area; the frame goes on left of the prompt.
TEST(Road, AutoSortWindow) {
  Session s;
  s.Run({"O", "A"});
  ASSERT_EQ(s.waits.size(), 3u);
  // Two windows, where a sort by user has three: no choice level lies between the Options bar and
  // this window.
  EXPECT_EQ(s.waits[2].windowCount, 2);
  // The window covers rows 5 to 16 from column 9, starting one row higher than the Sort by USERs
  // window. Its shadow has the same size, two columns left and one row down: columns 7 and 8 from
  // row 6, then along row 17.
  EXPECT_SCREEN(s.waits[2].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Auto-S        Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘

        ┌──────────── Auto-Sort Request Invoked ─────────────┐
        │                                                    │
        │   The following list of sorted files will all be   │
        │   created from the data contained in WIRDAT file.  │
        │                                                    │
        │             User Names  =  WIRDAT-U                │
        │             NETworks    =  WIRDAT-N                │
        │             Departments =  WIRDAT-D                │
        │             Cables      =  WIRDAT-C                │
        │             Ports       =  WIRDAT-P                │
        │                                                    │
        └──── Press any key to continue or ESC to abort.─────┘








               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbb..
bbbbbb######################################################bbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                   .legend = kVeltLegend});
}

// Files runs the same two lines that end Auto-Sort, with the same notices, and pauses once after
// both.
TEST(Road, FilesSortsTheDirectoryThenListsIt) {
  Session s;
  std::vector<Video> atRun;
  s.runner.onRun = [&](std::string_view line) {
    atRun.push_back(s.v.video);
    s.v.video.WriteText(std::string(line) + ": done", true);
  };
  // Enter chooses an item in the bars, but at this prompt it counts as any other key; x then ends
  // the pause.
  s.Run({"O", "F", key::Enter, "x"});
  ASSERT_GE(s.waits.size(), 4u);
  EXPECT_SCREEN(s.waits[2].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Files         Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘


    ┌───────────────────── Files Directory Invoked ──────────────────────┐
    │                                                                    │
    │  Directory of WIRDAT files that currently exist will be displayed. │
    │                                                                    │
    └─ Press any key to continue or ESC to abort.────────────────────────┘














               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbb..
bb##WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbb..
bb##WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbb..
bb##WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbb..
bb##WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbb..
bb######################################################################bbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                   .legend = kVeltLegend});

  EXPECT_EQ(s.runner.lines, (std::vector<std::string>{"S.COM", "DIR WIRDAT*"}));
  ASSERT_EQ(atRun.size(), 2u);
  // Neither picture may hold program output: the first was taken before there was any, and before
  // the second the screen was cleared of what the hook wrote for S.COM.
  EXPECT_SCREEN(atRun[0],
                {.text = ScreenWith({{1, "Sorting Directory"}}), .attrs = kBlackedAttrs, .legend = kVeltLegend});
  EXPECT_SCREEN(
      atRun[1],
      {.text = ScreenWith({{1, "Directory of WIRDAT Files"}}), .attrs = kBlackedAttrs, .legend = kVeltLegend});
  const Snapshot& pause = s.waits[3];
  EXPECT_SCREEN(pause.video, {.text = ScreenWith({{1, "Directory of WIRDAT Files"},
                                                  {2, "DIR WIRDAT*: done"},
                                                  {23, "Press any key to continue."}})});
  EXPECT_EQ(pause.tones, s.waits[2].tones + 1);
}

// The three answers of every command window that leads to an outside program.
struct OutcomeCase {
  const char* name;
  // Keys from the main bar to the window's prompt: one for Display, three for a sort by user,
  // which passes through the Options bar and the sort choices.
  std::vector<std::string> toPrompt;
  Entry onEsc;                     // where ESC goes
  std::vector<std::string> lines;  // run on any other key
};

// Built at the first call. Sort, Print and Clone are represented by one member each. The help test
// counts these rows: the 7 in its total is the length of this table and has to change with it.
const std::vector<OutcomeCase>& Outcomes() {
  static const std::vector<OutcomeCase> cases{
      {"Files", {"O", "F"}, Entry::MainBarLoop, {"S.COM", "DIR WIRDAT*"}},
      {"Auto-Sort",
       {"O", "A"},
       Entry::MainBarLoop,
       {"SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF.COM WIRDAT WIRDAT-N /+26,36", "SORTF.COM WIRDAT WIRDAT-D /+68,78",
        "SORTF WIRDAT WIRDAT-C /+50,53", "SORTF WIRDAT WIRDAT-P /+56,58", "S.COM", "DIR WIRDAT*"}},
      {"Sort by user", {"O", "S", "U"}, Entry::SortCommand, {"SORTF.COM WIRDAT WIRDAT-U /+1,24"}},
      {"Print networks", {"O", "P", "N"}, Entry::PrintCommand, {"PRINT WIRDAT-N"}},
      {"Clone departments", {"O", "C", "D"}, Entry::CloneCommand, {"COPY WIRDAT-D WIRDAT"}},
      {"Display", {"D"}, Entry::MainBarLoop, {"LIST.COM WIRDAT*"}},
      {"Edit", {"E"}, Entry::MainBarLoop, {"ED.COM WIRDAT"}},
  };
  return cases;
}

TEST(Outcomes, EscRunsNothingAndGoesBackOneLevel) {
  for (const OutcomeCase& c : Outcomes()) {
    SCOPED_TRACE(c.name);
    Session s;
    const Trace t = RunTraced(s, c.toPrompt + std::vector<std::string>{key::Esc});
    // The last entry is where the program was waiting when the keys ran out.
    EXPECT_EQ(t.entries.back(), c.onEsc);
    EXPECT_TRUE(s.runner.lines.empty());
    // Back at the choices of Sort, Print or Clone three windows are open; back at the main bar
    // there is just the main window.
    EXPECT_EQ(s.waits.back().windowCount, c.onEsc == Entry::MainBarLoop ? 1 : 3);
  }
}

TEST(Outcomes, QuestionMarkAndF1GoToHelpWithOnlyTheMainWindowOpen) {
  for (const OutcomeCase& c : Outcomes()) {
    for (const std::string& k : {std::string("?"), key::F1}) {
      SCOPED_TRACE(std::string(c.name) + (k == "?" ? " ?" : " F1"));
      Session s;
      const Trace t = RunTraced(s, c.toPrompt + std::vector<std::string>{k});
      ASSERT_EQ(t.help.size(), 1u);
      EXPECT_TRUE(t.Reached(Entry::HelpFacility));
      // A sort by user has three windows open at its prompt, so two must close on the way to help;
      // Files has two, so one must.
      EXPECT_EQ(t.help[0].windows, 1);
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

TEST(Outcomes, AnyOtherKeyRunsTheLinesAndEndsOnAFreshMainScreen) {
  for (const OutcomeCase& c : Outcomes()) {
    // Enter, space, F10 and Down have effects of their own in the bars; at the prompt they must
    // act like x.
    for (const std::string& k : {std::string("x"), key::Enter, key::Space, key::F10, key::Down}) {
      SCOPED_TRACE(c.name);
      Session s;
      // z ends the pause. Display and Edit have none, so there z reaches the main bar, where it
      // leaves the selection alone, and the end is the same for every row.
      const Trace t = RunTraced(s, c.toPrompt + std::vector<std::string>{k, "z"});
      EXPECT_EQ(s.runner.lines, c.lines);
      EXPECT_TRUE(t.Reached(Entry::BuildMainScreen));
      EXPECT_EQ(t.entries.back(), Entry::MainBarLoop);
      EXPECT_EQ(s.waits.back().windowCount, 1);
      EXPECT_SCREEN(s.waits.back().video, {.text = kMainScreenText});
      EXPECT_SCREEN(s.waits.back().video, MainBarWith(1));
      EXPECT_EQ(s.v.MainSel, 1);
    }
  }
}

TEST(Outcomes, EscFromFilesAndAutoSortShowsOptionsOverTheBlankedWorkArea) {
  for (const std::string& command : {std::string("F"), std::string("A")}) {
    SCOPED_TRACE(command);
    Session s;
    s.Run({"O", command, key::Esc, key::Right});
    ASSERT_EQ(s.waits.size(), 5u);
    const Snapshot& back = s.waits[3];
    EXPECT_EQ(back.windowCount, 1);
    // This is not the screen of the start: the work area stays blanked, whereas ESC from Display
    // gives the main screen's text back.
    EXPECT_SCREEN(back.video, {.text = kBlankedWorkAreaText, .attrs = kBlankedWorkAreaAttrs, .legend = kVeltLegend});
    EXPECT_EQ(s.v.MainSel, 2);  // Right then moved on to Display
  }
}

// Through the real help facility: into it from every command window that
// offers it and out again with ESC, over and over.
TEST(Outcomes, HelpAndBackManyTimesLeavesTheMainWindowAlone) {
  std::vector<std::string> script;
  Session s;
  for (int round = 0; round < 5; ++round) {
    for (const OutcomeCase& c : Outcomes()) {
      // Even rounds use ?, odd ones F1. ESC then leaves help for the main bar, so the next route
      // can begin there with its first letter.
      script = script + c.toPrompt + std::vector<std::string>{round % 2 ? key::F1 : "?", key::Esc};
    }
    // The choice bars of Sort, Print and Clone offer help too, before a member is chosen. They run
    // no program themselves, so Outcomes() does not list them.
    for (const std::string& command : {std::string("S"), std::string("P"), std::string("C")})
      script = script + std::vector<std::string>{"O", command, key::F1, key::Esc};
  }
  // One run for all 50 visits, so a window left open by one visit would still be there in the
  // next.
  s.Run(script);
  EXPECT_TRUE(s.runner.lines.empty());
  int inHelp = 0;
  for (const Snapshot& w : s.waits) {
    // One window leaked per visit would pass 4 within the first round of ten visits.
    EXPECT_LE(w.windowCount, 4);
    // A hit adds 1. The help title on row 6 must show at one wait per visit, since ESC is the next
    // key; five rounds of ten visits make 50.
    inHelp += w.video.RowText(6).find(" Help Facility Invoked ") != std::string::npos;
  }
  EXPECT_EQ(inHelp, 5 * (7 + 3));
  const Snapshot& last = s.waits.back();
  EXPECT_EQ(last.windowCount, 1);
  EXPECT_SCREEN(last.video, MainBarWith(1));
  EXPECT_EQ(s.v.MainSel, 1);
}

// Pull-down mode is the user's, not the outside program's: it survives one.
TEST(Outcomes, PullDownModeSurvivesAnOutsideProgram) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    // ReopenOptions as it must stand at the end: 1 when the bar was left sideways, 0 when it was
    // left with ESC.
    int reopen;
  };
  // In the first row Left brings the highlight back to Options, which opens the bar by itself, so
  // S follows without a second O. The last row needs O again, since ESC left the mode off.
  const std::vector<Case> cases{
      {"sideways, then a sort", {"O", key::Right, key::Left, "S", "U", "x", "x"}, 1},
      {"sideways, then Display", {"O", key::Right, key::Enter, "x"}, 1},
      {"ESC, then a sort", {"O", key::Esc, "O", "S", "U", "x", "x"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // Right and Left leave Options and come back to it: in pull-down mode that opens the bar,
    // otherwise it merely highlights the item.
    s.Run(c.keys + std::vector<std::string>{key::Right, key::Left});
    // Shows that the keys did pass through one outside program; without it the case would say
    // nothing about surviving one.
    EXPECT_EQ(s.runner.lines.size(), 1u);
    EXPECT_EQ(s.v.ReopenOptions, c.reopen);
    EXPECT_EQ(s.waits.back().windowCount, c.reopen == 1 ? 2 : 1);
  }
}

}  // namespace
}  // namespace velt::test
