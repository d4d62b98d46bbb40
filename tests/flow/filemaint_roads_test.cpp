// Whole roads through the file-maintenance commands: Sort by user from the
// main bar to the fresh main screen, Auto-Sort's seven lines, Files, and
// every command's three answers.
#include <gtest/gtest.h>

#include "filemaint_trace.h"

namespace velt::test {
namespace {

constexpr int kWorkArea = MakeAttr(7, 1);

TEST(Road, SortByUserFromTheMainBarToTheFreshMainScreen) {
  Session s;
  Video atRun;
  int windowsAtRun = -1;
  s.runner.onRun = [&](std::string_view) {
    atRun = s.v.video;
    windowsAtRun = s.v.windows.Count();
  };
  s.Run({"O", "S", "U", "x", key::Esc});
  ASSERT_EQ(s.waits.size(), 6u);

  const Video& subMenu = s.waits[2].video;
  EXPECT_TRUE(BarItemIs(subMenu, 2, 6, " Sort    ", true));
  EXPECT_EQ(subMenu.Text(6, 32, 26), " Sort Functions Requested ");
  EXPECT_EQ(subMenu.Text(11, 34, 23), "User Names  =  WIRDAT-U");
  EXPECT_TRUE(BarItemIs(subMenu, 4, 6, " User    ", true));
  EXPECT_EQ(s.waits[2].windowCount, 3);

  const Video& confirm = s.waits[3].video;
  EXPECT_EQ(confirm.Text(6, 27, 23), " Sort by USERs Invoked ");
  EXPECT_EQ(confirm.Text(8, 12, 53), "This sort routine will create a file named:  WIRDAT-U");
  EXPECT_EQ(s.waits[3].windowCount, 3);

  EXPECT_EQ(s.runner.lines, std::vector<std::string>{"SORTF.COM WIRDAT WIRDAT-U /+1,24"});
  EXPECT_EQ(windowsAtRun, 0);
  EXPECT_EQ(atRun.RowText(1), "Creating: WIRDAT-U" + std::string(62, ' '));
  EXPECT_TRUE(AllAttr(atRun, 1, 1, 25, 80, MakeAttr(15, 0)));

  const Snapshot& pause = s.waits[4];
  EXPECT_EQ(pause.windowCount, 0);
  EXPECT_EQ(pause.video.Text(23, 1, 26), "Press any key to continue.");
  EXPECT_EQ(pause.video.Text(1, 1, 18), "Creating: WIRDAT-U");
  EXPECT_EQ(pause.tones, s.waits[3].tones + 1);

  // ESC at the pause goes on like any key.
  const Snapshot& fresh = s.waits[5];
  EXPECT_EQ(fresh.windowCount, 1);
  EXPECT_TRUE(BarItemIs(fresh.video, 2, 6, " Options ", true));
  EXPECT_TRUE(BarItemIs(fresh.video, 2, 20, " Display ", false));
  EXPECT_EQ(fresh.video.Text(8, 19, 37), "Zentrovalisk File Maintenance Utility");
  EXPECT_EQ(fresh.video.Text(23, 1, 26), std::string(26, ' '));
  EXPECT_EQ(s.v.MainSel, 1);
  EXPECT_EQ(s.ShortTones(), 1);
}

// Each sort on a cleared screen, whatever the one before left there.
TEST(Road, AutoSortRunsItsSevenLinesInOrderEachOnAClearedScreen) {
  Session s;
  std::vector<std::string> rowOne;
  std::vector<bool> restBlank;
  s.runner.onRun = [&](std::string_view line) {
    rowOne.push_back(s.v.video.RowText(1));
    bool blank = true;
    for (int r = 2; r <= 25; ++r) blank = blank && s.v.video.RowText(r) == std::string(80, ' ');
    restBlank.push_back(blank);
    s.v.video.WriteText(std::string(line) + ": done", true);  // the program's own output
  };
  s.Run({"O", "A", "x", "x"});
  const std::vector<std::string> lines{
      "SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF.COM WIRDAT WIRDAT-N /+26,36",
      "SORTF.COM WIRDAT WIRDAT-D /+68,78", "SORTF WIRDAT WIRDAT-C /+50,53",
      "SORTF WIRDAT WIRDAT-P /+56,58", "S.COM", "DIR WIRDAT*"};
  EXPECT_EQ(s.runner.lines, lines);
  const std::vector<std::string> notices{"Creating: WIRDAT-U", "Creating: WIRDAT-N", "Creating: WIRDAT-D",
                                         "Creating: WIRDAT-C", "Creating: WIRDAT-P", "Sorting Directory",
                                         "Directory of WIRDAT Files"};
  ASSERT_EQ(rowOne.size(), notices.size());
  for (std::size_t i = 0; i < notices.size(); ++i) {
    EXPECT_EQ(rowOne[i], notices[i] + std::string(80 - notices[i].size(), ' '));
    EXPECT_TRUE(restBlank[i]) << notices[i];
  }
  // At the pause only the listing is left.
  const Snapshot& pause = s.waits[3];
  EXPECT_EQ(pause.windowCount, 0);
  EXPECT_EQ(pause.video.Text(1, 1, 25), "Directory of WIRDAT Files");
  EXPECT_EQ(pause.video.Text(2, 1, 17), "DIR WIRDAT*: done");
  EXPECT_EQ(pause.video.Text(23, 1, 26), "Press any key to continue.");
  EXPECT_TRUE(BarItemIs(s.waits[4].video, 2, 6, " Options ", true));
}

TEST(Road, AutoSortWindow) {
  Session s;
  s.Run({"O", "A"});
  ASSERT_EQ(s.waits.size(), 3u);
  const Video& w = s.waits[2].video;
  EXPECT_EQ(s.waits[2].windowCount, 2);
  EXPECT_TRUE(BarItemIs(w, 2, 6, " Auto-S  ", true));
  EXPECT_EQ(w.CharAt(5, 9), 218);
  EXPECT_EQ(w.CharAt(16, 62), 217);
  EXPECT_EQ(w.Text(5, 22, 27), " Auto-Sort Request Invoked ");
  EXPECT_EQ(w.Text(7, 13, 46), "The following list of sorted files will all be");
  EXPECT_EQ(w.Text(8, 13, 47), "created from the data contained in WIRDAT file.");
  EXPECT_EQ(w.Text(10, 23, 23), "User Names  =  WIRDAT-U");
  EXPECT_EQ(w.Text(14, 23, 23), "Ports       =  WIRDAT-P");
  EXPECT_EQ(w.Text(16, 14, 43), " Press any key to continue or ESC to abort.");
  EXPECT_EQ(w.CharAt(16, 13), 196);  // the frame goes on left of the prompt
  EXPECT_TRUE(AllAttr(w, 6, 10, 10, 52, MakeAttr(15, 7)));
  EXPECT_TRUE(AllAttr(w, 19, 1, 6, 78, kWorkArea));
}

TEST(Road, FilesSortsTheDirectoryThenListsIt) {
  Session s;
  std::vector<std::string> rowOne;
  s.runner.onRun = [&](std::string_view line) {
    rowOne.push_back(s.v.video.RowText(1).substr(0, 25));
    s.v.video.WriteText(std::string(line) + ": done", true);
  };
  s.Run({"O", "F", key::Enter, "x"});
  ASSERT_GE(s.waits.size(), 4u);
  const Video& w = s.waits[2].video;
  EXPECT_TRUE(BarItemIs(w, 2, 6, " Files   ", true));
  EXPECT_EQ(w.CharAt(6, 5), 218);
  EXPECT_EQ(w.CharAt(10, 74), 217);
  EXPECT_EQ(w.Text(6, 27, 25), " Files Directory Invoked ");
  EXPECT_EQ(w.Text(8, 8, 65), "Directory of WIRDAT files that currently exist will be displayed.");
  EXPECT_EQ(w.Text(10, 7, 43), " Press any key to continue or ESC to abort.");
  EXPECT_TRUE(AllAttr(w, 7, 6, 3, 68, MakeAttr(15, 1)));
  EXPECT_TRUE(AllAttr(w, 13, 1, 12, 78, kWorkArea));

  EXPECT_EQ(s.runner.lines, (std::vector<std::string>{"S.COM", "DIR WIRDAT*"}));
  EXPECT_EQ(rowOne, (std::vector<std::string>{"Sorting Directory        ", "Directory of WIRDAT Files"}));
  const Snapshot& pause = s.waits[3];
  EXPECT_EQ(pause.video.Text(2, 1, 17), "DIR WIRDAT*: done");
  EXPECT_EQ(pause.video.Text(23, 1, 26), "Press any key to continue.");
  EXPECT_EQ(pause.tones, s.waits[2].tones + 1);
}

// The three answers of every command window that leads to an outside program.
struct OutcomeCase {
  const char* name;
  std::vector<std::string> toPrompt;
  Entry onEsc;                     // where ESC goes
  std::vector<std::string> lines;  // run on any other key
};

const std::vector<OutcomeCase>& Outcomes() {
  static const std::vector<OutcomeCase> cases{
      {"Files", {"O", "F"}, Entry::MainBarLoop, {"S.COM", "DIR WIRDAT*"}},
      {"Auto-Sort", {"O", "A"}, Entry::MainBarLoop,
       {"SORTF.COM WIRDAT WIRDAT-U /+1,24", "SORTF.COM WIRDAT WIRDAT-N /+26,36",
        "SORTF.COM WIRDAT WIRDAT-D /+68,78", "SORTF WIRDAT WIRDAT-C /+50,53",
        "SORTF WIRDAT WIRDAT-P /+56,58", "S.COM", "DIR WIRDAT*"}},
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
    EXPECT_EQ(t.entries.back(), c.onEsc);
    EXPECT_TRUE(s.runner.lines.empty());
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
      EXPECT_EQ(t.help[0].windows, 1);
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

TEST(Outcomes, AnyOtherKeyRunsTheLinesAndEndsOnAFreshMainScreen) {
  for (const OutcomeCase& c : Outcomes()) {
    for (const std::string& k : {std::string("x"), key::Enter, key::Space, key::F10, key::Down}) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, c.toPrompt + std::vector<std::string>{k, "z"});
      EXPECT_EQ(s.runner.lines, c.lines);
      EXPECT_TRUE(t.Reached(Entry::BuildMainScreen));
      EXPECT_EQ(t.entries.back(), Entry::MainBarLoop);
      EXPECT_EQ(s.waits.back().windowCount, 1);
      EXPECT_TRUE(BarItemIs(s.waits.back().video, 2, 6, " Options ", true));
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
    EXPECT_TRUE(BarItemIs(back.video, 2, 6, " Options ", true));
    EXPECT_TRUE(AllAttr(back.video, 4, 1, 21, 78, kWorkArea));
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
      script = script + c.toPrompt + std::vector<std::string>{round % 2 ? key::F1 : "?", key::Esc};
    }
    for (const std::string& command : {std::string("S"), std::string("P"), std::string("C")})
      script = script + std::vector<std::string>{"O", command, key::F1, key::Esc};
  }
  s.Run(script);
  EXPECT_TRUE(s.runner.lines.empty());
  int inHelp = 0;
  for (const Snapshot& w : s.waits) {
    EXPECT_LE(w.windowCount, 4);
    inHelp += w.video.RowText(6).find(" Help Facility Invoked ") != std::string::npos;
  }
  EXPECT_EQ(inHelp, 5 * (7 + 3));
  const Snapshot& last = s.waits.back();
  EXPECT_EQ(last.windowCount, 1);
  EXPECT_TRUE(BarItemIs(last.video, 2, 6, " Options ", true));
  EXPECT_EQ(s.v.MainSel, 1);
}

// Pull-down mode is the user's, not the outside program's: it survives one.
TEST(Outcomes, PullDownModeSurvivesAnOutsideProgram) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int reopen;
  };
  const std::vector<Case> cases{
      {"sideways, then a sort", {"O", key::Right, key::Left, "S", "U", "x", "x"}, 1},
      {"sideways, then Display", {"O", key::Right, key::Enter, "x"}, 1},
      {"ESC, then a sort", {"O", key::Esc, "O", "S", "U", "x", "x"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(c.keys + std::vector<std::string>{key::Right, key::Left});
    EXPECT_EQ(s.runner.lines.size(), 1u);
    EXPECT_EQ(s.v.ReopenOptions, c.reopen);
    EXPECT_EQ(s.waits.back().windowCount, c.reopen == 1 ? 2 : 1);
  }
}

}  // namespace
}  // namespace velt::test
