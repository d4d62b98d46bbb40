// Sort, Print and Clone: their sub-menus, the sorted-file choice bar, the
// member confirmation windows and the command run for each member.
#include <gtest/gtest.h>

#include "filemaint_trace.h"

namespace velt::test {
namespace {

constexpr std::array<std::string_view, 6> kChoiceItems{" User    ", " Net     ", " Dept    ",
                                                       " Cable   ", " Port    ", " Quit    "};
constexpr std::array<std::string_view, 5> kListLines{
    "User Names  =  WIRDAT-U", "NETworks    =  WIRDAT-N", "Departments =  WIRDAT-D",
    "Cables      =  WIRDAT-C", "Ports       =  WIRDAT-P"};
constexpr std::array<std::string_view, 5> kOrderTexts{
    "The file will be in ascending order of USER's names.",
    "The file will be in ascending alpha order of NET names.",
    "The file will be in ascending alpha order of DEPT names.",
    "The file will be in ascending order of CABLE numbers.",
    "The file will be in ascending order of PORT numbers."};
constexpr std::array<int, 5> kWidths{59, 60, 61, 59, 59};
constexpr std::array<const char*, 5> kLetters{"U", "N", "D", "C", "P"};

struct Text {
  int row, col;  // screen position
  std::string_view text;
};

struct MemberCase {
  std::string_view title, firstLine, notice, commandLine;
};

struct CommandCase {
  const char* name;
  std::string key;  // in the Options bar
  std::string_view slot;
  int row, col, rows, cols, attr;
  Text title;
  std::vector<Text> texts;
  std::array<MemberCase, 5> members;
  bool pause;
};

const std::vector<CommandCase>& Commands() {
  static const std::vector<CommandCase> cases{
      {"Sort", "S", " Sort    ", 6, 20, 12, 52, MakeAttr(15, 5),
       {6, 32, " Sort Functions Requested "},
       {{8, 22, "Select the desired file sort.  Each sort routine"},
        {9, 22, "creates a seperate file as follows:"}},
       {{{" Sort by USERs Invoked ", "This sort routine will create a file named:  WIRDAT-U",
          "Creating: WIRDAT-U", "SORTF.COM WIRDAT WIRDAT-U /+1,24"},
         {" Sort by NETworks Invoked ", "This sort routine will create a file named:  WIRDAT-N",
          "Creating: WIRDAT-N", "SORTF.COM WIRDAT WIRDAT-N /+26,36"},
         {" Sort by Departments Invoked ", "This sort routine will create a file named:  WIRDAT-D",
          "Creating: WIRDAT-D", "SORTF.COM WIRDAT WIRDAT-D /+68,78"},
         {" Sort on CABLE Number Invoked ", "This sort routine will create a file named:  WIRDAT-C",
          "Creating: WIRDAT-C", "SORTF WIRDAT WIRDAT-C /+50,53"},
         {" Sort by PORT Number Invoked ", "This sort routine will create a file named:  WIRDAT-P",
          "Creating: WIRDAT-P", "SORTF WIRDAT WIRDAT-P /+56,58"}}},
       true},
      {"Print", "P", " Print   ", 6, 22, 17, 49, MakeAttr(15, 6),
       {6, 34, " Print Functions Invoked "},
       {{8, 24, "Select the desired sorted file to be printed."},
        {9, 24, "Available choices are as follows:"},
        {17, 24, "Note:  The DOS PRN device should be set from"},
        {18, 31, "DOS before running the this program."},
        {19, 31, "To do this, from the DOS prompt just"},
        {20, 31, "enter the command:  PRINT"}},
       {{{" Print WIRDAT-U Invoked ", "This routine will print the file named:  WIRDAT-U",
          "WIRDAT-U being directed to PRN device.", "PRINT WIRDAT-U"},
         {" Print WIRDAT-N Invoked ", "This routine will print the file named:  WIRDAT-N",
          "WIRDAT-N being directed to PRN device.", "PRINT WIRDAT-N"},
         {" Print WIRDAT-D Invoked ", "This routine will print the file named:  WIRDAT-D",
          "WIRDAT-D being directed to PRN device.", "PRINT WIRDAT-D"},
         {" Print WIRDAT-C Invoked ", "This routine will print the file named:  WIRDAT-C",
          "WIRDAT-C being directed to PRN device.", "PRINT WIRDAT-C"},
         {" Print WIRDAT-P Invoked ", "This routine will print the file named:  WIRDAT-P",
          "WIRDAT-P being directed to PRN device.", "PRINT WIRDAT-P"}}},
       false},
      {"Clone", "C", " Clone   ", 6, 22, 16, 49, MakeAttr(14, 7),
       {6, 31, " Clone New Master File Invoked "},
       {{8, 24, "Select the desired sorted file to be WIRDAT"},
        {9, 24, "Available choices are as follows:"},
        {18, 24, "Note:  The current WIRDAT file is replaced"},
        {19, 31, "with a clone of the selected file."}},
       {{{" Clone WIRDAT-U to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-U",
          "WIRDAT-U being copied to WIRDAT.", "COPY WIRDAT-U WIRDAT"},
         {" Clone WIRDAT-N to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-N",
          "WIRDAT-N being copied to WIRDAT.", "COPY WIRDAT-N WIRDAT"},
         {" Clone WIRDAT-D to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-D",
          "WIRDAT-D being copied to WIRDAT.", "COPY WIRDAT-D WIRDAT"},
         {" Clone WIRDAT-C to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-C",
          "WIRDAT-C being copied to WIRDAT.", "COPY WIRDAT-C WIRDAT"},
         {" Clone WIRDAT-P to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-P",
          "WIRDAT-P being copied to WIRDAT.", "COPY WIRDAT-P WIRDAT"}}},
       true},
  };
  return cases;
}

constexpr int kWorkArea = MakeAttr(7, 1);

TEST(SubMenu, BuildsTheWindowTextsListAndChoiceBar) {
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run({"O", c.key});
    ASSERT_EQ(s.waits.size(), 3u);
    const Video& screen = s.waits[2].video;
    EXPECT_EQ(s.waits[2].windowCount, 3);
    EXPECT_TRUE(BarItemIs(screen, 2, 6, c.slot, true));
    // The window, its title and texts in its own colour.
    const int bottom = c.row + c.rows - 1;
    const int right = c.col + c.cols - 1;
    EXPECT_EQ(screen.CharAt(c.row, right), 191);
    EXPECT_EQ(screen.CharAt(bottom, c.col), 192);
    EXPECT_EQ(screen.CharAt(bottom, right), 217);
    EXPECT_EQ(screen.AttrAt(bottom, right), c.attr);
    EXPECT_EQ(screen.Text(c.title.row, c.title.col, static_cast<int>(c.title.text.size())), c.title.text);
    for (const Text& t : c.texts) {
      EXPECT_EQ(screen.Text(t.row, t.col, static_cast<int>(t.text.size())), t.text) << t.text;
      EXPECT_TRUE(AllAttr(screen, t.row, t.col, 1, static_cast<int>(t.text.size()), c.attr)) << t.text;
    }
    for (int k = 1; k <= 5; ++k) {
      const std::string_view line = kListLines[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(screen.Text(c.row + 4 + k, c.col + 14, 23), line);
      EXPECT_TRUE(AllAttr(screen, c.row + 4 + k, c.col + 14, 1, 23, c.attr));
    }
    // The blanked work area around it, the choice bar over it.
    EXPECT_EQ(screen.Text(22, 1, 10), "          ");
    EXPECT_TRUE(AllAttr(screen, 4, 1, 21, 2, kWorkArea));
    EXPECT_TRUE(VerticalBarIs(screen, kChoiceItems, 1));
    EXPECT_EQ(screen.CharAt(3, 4), 218);
    EXPECT_EQ(screen.CharAt(10, 16), 217);
    EXPECT_EQ(screen.AttrAt(3, 4), 143);
    EXPECT_EQ(screen.AttrAt(5, 15), 143);
    EXPECT_EQ(s.v.SubSel, 1);
  }
}

TEST(SubMenu, ChoiceBarMovesOnTheKeyCodeAsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // in the sub-menu
    int highlighted, tones;
  };
  const std::vector<Case> cases{
      {"down", {key::Down}, 2, 0},
      {"up on User wraps to Quit", {key::Up}, 6, 0},
      {"down on Quit wraps to User", {key::Up, key::Down}, 1, 0},
      {"capital H is Up", {"H"}, 6, 0},
      {"small h gives the tone", {"h"}, 1, 1},
      {"K gives the tone", {"K"}, 1, 1},
      {"M gives the tone", {"m"}, 1, 1},
      {"Left gives the tone", {key::Left}, 1, 1},
      {"Right gives the tone", {key::Right}, 1, 1},
      {"space gives the tone", {key::Space}, 1, 1},
      {"tones leave the highlight", {key::Down, key::Down, key::Right, "x"}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(std::vector<std::string>{"O", "S"} + c.keys);
    const Snapshot& last = s.waits.back();
    EXPECT_EQ(last.windowCount, 3);
    EXPECT_TRUE(VerticalBarIs(last.video, kChoiceItems, c.highlighted));
    EXPECT_EQ(s.v.SubSel, c.highlighted);
    EXPECT_EQ(s.ShortTones(), c.tones);
  }
}

// Each member of each command, chosen by its letter: the confirmation
// window, then the notice, the command line and what follows it.
TEST(SubMenu, EveryMemberOfEveryCommandConfirmsAndRunsItsLine) {
  for (const CommandCase& c : Commands()) {
    for (int m = 1; m <= 5; ++m) {
      const MemberCase& member = c.members[static_cast<std::size_t>(m - 1)];
      SCOPED_TRACE(std::string(c.name) + " member " + std::to_string(m));
      Session s;
      Video atRun;
      int windowsAtRun = -1;
      s.runner.onRun = [&](std::string_view) {
        atRun = s.v.video;
        windowsAtRun = s.v.windows.Count();
      };
      s.Run({"O", c.key, kLetters[static_cast<std::size_t>(m - 1)], "x", "y"});
      ASSERT_GE(s.waits.size(), 5u);

      const Snapshot& confirm = s.waits[3];
      const int width = kWidths[static_cast<std::size_t>(m - 1)];
      EXPECT_EQ(confirm.windowCount, 3);
      EXPECT_EQ(confirm.video.CharAt(6, 9), 218);
      EXPECT_EQ(confirm.video.CharAt(6, 8 + width), 191);
      EXPECT_EQ(confirm.video.CharAt(11, 8 + width), 217);
      const int titleCol = (9 + 8 + width) / 2 - static_cast<int>(member.title.size()) / 2;
      EXPECT_EQ(confirm.video.Text(6, titleCol, static_cast<int>(member.title.size())), member.title);
      EXPECT_EQ(confirm.video.Text(8, 12, static_cast<int>(member.firstLine.size())), member.firstLine);
      const std::string_view order = kOrderTexts[static_cast<std::size_t>(m - 1)];
      EXPECT_EQ(confirm.video.Text(9, 12, static_cast<int>(order.size())), order);
      EXPECT_EQ(confirm.video.Text(11, 11, 43), " Press any key to continue or ESC to abort.");
      EXPECT_TRUE(AllAttr(confirm.video, 7, 10, 4, width - 2, c.attr));
      // The work area was blanked over the sub-menu, and the choice bar is gone.
      EXPECT_TRUE(AllAttr(confirm.video, 14, 1, 9, 78, kWorkArea));
      EXPECT_EQ(confirm.video.Text(4, 6, 9), "         ");

      ASSERT_EQ(s.runner.lines, std::vector<std::string>{std::string(member.commandLine)});
      EXPECT_EQ(windowsAtRun, 0);
      EXPECT_EQ(atRun.Text(1, 1, static_cast<int>(member.notice.size())), member.notice);
      EXPECT_TRUE(AllAttr(atRun, 1, 1, 1, static_cast<int>(member.notice.size()), MakeAttr(15, 0)));
      EXPECT_EQ(atRun.Text(2, 1, 80), std::string(80, ' '));
      EXPECT_EQ(atRun.CursorRow(), 2);

      const Snapshot& after = s.waits[4];
      if (c.pause) {
        EXPECT_EQ(after.windowCount, 0);
        EXPECT_EQ(after.video.Text(23, 1, 26), "Press any key to continue.");
        EXPECT_EQ(after.tones, confirm.tones + 1);
      } else {  // straight back to a fresh main screen, no key asked for
        EXPECT_EQ(after.windowCount, 1);
        EXPECT_TRUE(BarItemIs(after.video, 2, 6, " Options ", true));
        EXPECT_EQ(after.tones, confirm.tones);
      }
    }
  }
}

// Nothing outside VELT changes its colours, so the difference shows only
// when a stand-in leaves other colours behind.
TEST(SubMenu, OnlyCloneSetsBrightWhiteForItsPause) {
  struct Case {
    const char* name;
    std::string key;
    int attr;
  };
  for (const Case& c : {Case{"Sort", "S", MakeAttr(7, 1)}, Case{"Clone", "C", MakeAttr(15, 0)}}) {
    SCOPED_TRACE(c.name);
    Session s;
    s.runner.onRun = [&](std::string_view) { s.v.video.SetColors(7, 1); };
    s.Run({"O", c.key, "U", key::Enter});
    ASSERT_EQ(s.waits.size(), 5u);
    EXPECT_TRUE(AllAttr(s.waits[4].video, 23, 1, 1, 26, c.attr));
  }
}

TEST(SubMenu, ChoosingAMemberTakesItsLetterOrEnterOnTheHighlight) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::string line;
  };
  const std::vector<Case> cases{
      {"small letter", {"n"}, "SORTF.COM WIRDAT WIRDAT-N /+26,36"},
      {"letter whatever the highlight", {key::Down, key::Down, "U"}, "SORTF.COM WIRDAT WIRDAT-U /+1,24"},
      {"p is Port, never Down", {"p"}, "SORTF WIRDAT WIRDAT-P /+56,58"},
      {"Enter on User", {key::Enter}, "SORTF.COM WIRDAT WIRDAT-U /+1,24"},
      {"Enter on Dept", {key::Down, key::Down, key::Enter}, "SORTF.COM WIRDAT WIRDAT-D /+68,78"},
      {"Enter on Cable", {key::Up, key::Up, key::Up, key::Enter}, "SORTF WIRDAT WIRDAT-C /+50,53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& answer : {std::string("x"), key::Enter, key::Space, key::F10}) {
      Session s;
      s.Run(std::vector<std::string>{"O", "S"} + c.keys + std::vector<std::string>{answer});
      EXPECT_EQ(s.runner.lines, std::vector<std::string>{c.line});
    }
  }
}

TEST(SubMenu, QuitLeavesBothWindowsForTheQuitCommand) {
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {"Q"}, {"q"}, {key::F10}, {key::Up, key::Enter}, {key::Down, "Q"}}) {
    for (const CommandCase& c : Commands()) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, std::vector<std::string>{"O", c.key} + keys);
      ASSERT_EQ(t.entries.size(), 5u);
      EXPECT_EQ(t.entries[4], Entry::QuitCommand);
      EXPECT_EQ(t.windowsAtEntry[4], 1);
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

TEST(SubMenu, EscReopensTheOptionsBarOverTheBlankedWorkArea) {
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    // Left sideways first, so that pull-down mode is on when the sub-menu starts.
    const Trace t = RunTraced(s, {"O", key::Right, key::Left, key::Down, c.key, key::Down, key::Esc});
    EXPECT_EQ(t.entries.back(), Entry::OptionsBar);
    EXPECT_EQ(t.windowsAtEntry.back(), 1);
    EXPECT_EQ(s.v.ReopenOptions, 0);
    const Snapshot& bar = s.waits.back();
    EXPECT_EQ(bar.windowCount, 2);
    EXPECT_TRUE(BarItemIs(bar.video, 2, 6, " Options ", true));
    EXPECT_TRUE(VerticalBarIs(bar.video,
                              std::array<std::string_view, 6>{" Files ", " Sort  ", " Print ", " Clone ",
                                                              " Auto-S", " Quit  "},
                              1));
    EXPECT_TRUE(AllAttr(bar.video, 11, 1, 14, 78, kWorkArea));
    EXPECT_TRUE(s.runner.lines.empty());
  }
}

TEST(SubMenu, EscAtAMemberWindowRebuildsTheSameSubMenuAtUser) {
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run({"O", c.key, key::Down, key::Down, "D", key::Esc});
    ASSERT_EQ(s.waits.size(), 7u);
    const Snapshot& again = s.waits[6];
    EXPECT_EQ(again.windowCount, 3);
    EXPECT_EQ(again.video.Cells(), s.waits[2].video.Cells());
    EXPECT_EQ(s.v.SubSel, 1);
    EXPECT_TRUE(s.runner.lines.empty());
  }
}

TEST(SubMenu, HelpFromTheSubMenuOrAMemberWindowLeavesOnlyTheMainWindow) {
  for (const CommandCase& c : Commands()) {
    for (const auto& keys : std::vector<std::vector<std::string>>{
             {"?"}, {key::F1}, {key::Down, key::F1}, {"U", "?"}, {"P", key::F1}}) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, std::vector<std::string>{"O", c.key} + keys);
      ASSERT_EQ(t.help.size(), 1u);
      EXPECT_EQ(t.help[0].windows, 1);
      EXPECT_EQ(t.help[0].f1, "?");
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

// F1 in a sub-menu and out again, over and over: the stack never grows.
TEST(SubMenu, RepeatedHelpAndEscapesKeepTheStackBalanced) {
  std::vector<std::string> script;
  for (int i = 0; i < 20; ++i) {
    const std::string command = i % 3 == 0 ? "S" : i % 3 == 1 ? "P" : "C";
    script = script + std::vector<std::string>{"O", command, key::F1};
    script = script + std::vector<std::string>{"O", command, "N", key::Esc, key::Esc, key::Esc};
    script = script + std::vector<std::string>{"O", command, "C", "?"};
  }
  Session s;
  const Trace t = RunTraced(s, script);
  ASSERT_EQ(t.help.size(), 40u);
  for (const HelpVisit& visit : t.help) EXPECT_EQ(visit.windows, 1);
  for (const Snapshot& w : s.waits) EXPECT_LE(w.windowCount, 3);
  EXPECT_EQ(s.waits.back().windowCount, 1);
  EXPECT_TRUE(s.runner.lines.empty());
}

}  // namespace
}  // namespace velt::test
