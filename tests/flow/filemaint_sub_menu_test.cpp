// Sort, Print and Clone: their sub-menus, the sorted-file choice bar, the
// member confirmation windows and the command run for each member.
#include <gtest/gtest.h>

#include "filemaint_trace.h"
#include "golden_screens.h"

namespace velt::test {
namespace {

// A member's confirmation window, rows 6 to 11 from column 9 (the widest
// window and the blanks right of the narrower ones), then the notice the
// outside program starts under and its command line.
struct MemberCase {
  // Views onto string literals, which live as long as the program, so copying a case never copies
  // or outlives the text it points at.
  std::string_view window, notice, commandLine;
};

// One row per command, and most tests below loop over these rows. The members stand in the order
// User, Net, Dept, Cable, Port, the same order as kLetters and kWidths, because one index picks
// from all three; reordering one means reordering the others.
struct CommandCase {
  // Used in the failure traces only, never compared with the screen.
  const char* name;
  std::string key;               // in the Options bar
  int attr;                      // the colour of the command's windows
  std::string_view text, attrs;  // the sub-menu over the blanked work area
  std::array<MemberCase, 5> members;
  // True when the command waits for a key after its outside program ends, as Sort and Clone do.
  // Print has false and must return straight to the main screen, so this flag picks the branch
  // checked in the member test.
  bool pause;
};

// The table is a function-local static, built on the first call and shared by each later one, so
// the returned reference stays valid for the whole test run.
const std::vector<CommandCase>& Commands() {
  // Command lines are compared character for character. User, Net and Dept start SORTF.COM while
  // Cable and Port start plain SORTF, so making these strings uniform would fail the member tests.
  // The member windows also differ in width, and kWidths has to follow any change to their
  // borders.
  static const std::vector<CommandCase> cases{{"Sort",
                                               "S",
                                               MakeAttr(15, 5),
                                               kSortSubMenuText,
                                               kSortSubMenuAttrs,
                                               {{{R"(
┌───────────────── Sort by USERs Invoked ─────────────────┐
│                                                         │
│  This sort routine will create a file named:  WIRDAT-U  │
│  The file will be in ascending order of USER's names.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "Creating: WIRDAT-U", "SORTF.COM WIRDAT WIRDAT-U /+1,24"},
                                                 {R"(
┌─────────────── Sort by NETworks Invoked ─────────────────┐
│                                                          │
│  This sort routine will create a file named:  WIRDAT-N   │
│  The file will be in ascending alpha order of NET names. │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)",
                                                  "Creating: WIRDAT-N", "SORTF.COM WIRDAT WIRDAT-N /+26,36"},
                                                 {R"(
┌─────────────── Sort by Departments Invoked ───────────────┐
│                                                           │
│  This sort routine will create a file named:  WIRDAT-D    │
│  The file will be in ascending alpha order of DEPT names. │
│                                                           │
└─ Press any key to continue or ESC to abort.───────────────┘
)",
                                                  "Creating: WIRDAT-D", "SORTF.COM WIRDAT WIRDAT-D /+68,78"},
                                                 {R"(
┌───────────── Sort on CABLE Number Invoked ──────────────┐
│                                                         │
│  This sort routine will create a file named:  WIRDAT-C  │
│  The file will be in ascending order of CABLE numbers.  │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "Creating: WIRDAT-C", "SORTF WIRDAT WIRDAT-C /+50,53"},
                                                 {R"(
┌────────────── Sort by PORT Number Invoked ──────────────┐
│                                                         │
│  This sort routine will create a file named:  WIRDAT-P  │
│  The file will be in ascending order of PORT numbers.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "Creating: WIRDAT-P", "SORTF WIRDAT WIRDAT-P /+56,58"}}},
                                               true},
                                              {"Print",
                                               "P",
                                               MakeAttr(15, 6),
                                               R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Print         Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  User     │
   │  Net      │
   │  Dept     │     ┌─────────── Print Functions Invoked ───────────┐
   │  Cable    │     │                                               │
   │  Port     │     │ Select the desired sorted file to be printed. │
   │  Quit     │     │ Available choices are as follows:             │
   └───────────┘     │                                               │
                     │             User Names  =  WIRDAT-U           │
                     │             NETworks    =  WIRDAT-N           │
                     │             Departments =  WIRDAT-D           │
                     │             Cables      =  WIRDAT-C           │
                     │             Ports       =  WIRDAT-P           │
                     │                                               │
                     │ Note:  The DOS PRN device should be set from  │
                     │        DOS before running the this program.   │
                     │        To do this, from the DOS prompt just   │
                     │        enter the command:  PRINT              │
                     │                                               │
                     └───────────────────────────────────────────────┘


               Press F1 for HELP, ESC to abort sub-levels.
)",
                                               R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWDDDDDDDDDDDDDWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbDDHHHHHHHHHDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbDDDDDDDDDDDDDbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPbbbbbbbb..
bbbbbbbbbbbbbbbbbbb#################################################bbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                               {{{R"(
┌──────────────── Print WIRDAT-U Invoked ─────────────────┐
│                                                         │
│  This routine will print the file named:  WIRDAT-U      │
│  The file will be in ascending order of USER's names.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-U being directed to PRN device.", "PRINT WIRDAT-U"},
                                                 {R"(
┌──────────────── Print WIRDAT-N Invoked ──────────────────┐
│                                                          │
│  This routine will print the file named:  WIRDAT-N       │
│  The file will be in ascending alpha order of NET names. │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)",
                                                  "WIRDAT-N being directed to PRN device.", "PRINT WIRDAT-N"},
                                                 {R"(
┌───────────────── Print WIRDAT-D Invoked ──────────────────┐
│                                                           │
│  This routine will print the file named:  WIRDAT-D        │
│  The file will be in ascending alpha order of DEPT names. │
│                                                           │
└─ Press any key to continue or ESC to abort.───────────────┘
)",
                                                  "WIRDAT-D being directed to PRN device.", "PRINT WIRDAT-D"},
                                                 {R"(
┌──────────────── Print WIRDAT-C Invoked ─────────────────┐
│                                                         │
│  This routine will print the file named:  WIRDAT-C      │
│  The file will be in ascending order of CABLE numbers.  │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-C being directed to PRN device.", "PRINT WIRDAT-C"},
                                                 {R"(
┌──────────────── Print WIRDAT-P Invoked ─────────────────┐
│                                                         │
│  This routine will print the file named:  WIRDAT-P      │
│  The file will be in ascending order of PORT numbers.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-P being directed to PRN device.", "PRINT WIRDAT-P"}}},
                                               false},
                                              {"Clone",
                                               "C",
                                               MakeAttr(14, 7),
                                               R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Clone         Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  User     │
   │  Net      │
   │  Dept     │     ┌──────── Clone New Master File Invoked ────────┐
   │  Cable    │     │                                               │
   │  Port     │     │ Select the desired sorted file to be WIRDAT   │
   │  Quit     │     │ Available choices are as follows:             │
   └───────────┘     │                                               │
                     │             User Names  =  WIRDAT-U           │
                     │             NETworks    =  WIRDAT-N           │
                     │             Departments =  WIRDAT-D           │
                     │             Cables      =  WIRDAT-C           │
                     │             Ports       =  WIRDAT-P           │
                     │                                               │
                     │                                               │
                     │ Note:  The current WIRDAT file is replaced    │
                     │        with a clone of the selected file.     │
                     │                                               │
                     └───────────────────────────────────────────────┘



               Press F1 for HELP, ESC to abort sub-levels.
)",
                                               R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWDDDDDDDDDDDDDWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbDDHHHHHHHHHDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbcccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbDDkkyyyyyyyDDbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbDDDDDDDDDDDDDbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb##cccccccccccccccccccccccccccccccccccccccccccccccccbbbbbbbb..
bbbbbbbbbbbbbbbbbbb#################################################bbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                               {{{R"(
┌─────────── Clone WIRDAT-U to WIRDAT Invoked ────────────┐
│                                                         │
│  This routine will clone the file named:  WIRDAT-U      │
│  The file will be in ascending order of USER's names.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-U being copied to WIRDAT.", "COPY WIRDAT-U WIRDAT"},
                                                 {R"(
┌─────────── Clone WIRDAT-N to WIRDAT Invoked ─────────────┐
│                                                          │
│  This routine will clone the file named:  WIRDAT-N       │
│  The file will be in ascending alpha order of NET names. │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)",
                                                  "WIRDAT-N being copied to WIRDAT.", "COPY WIRDAT-N WIRDAT"},
                                                 {R"(
┌──────────── Clone WIRDAT-D to WIRDAT Invoked ─────────────┐
│                                                           │
│  This routine will clone the file named:  WIRDAT-D        │
│  The file will be in ascending alpha order of DEPT names. │
│                                                           │
└─ Press any key to continue or ESC to abort.───────────────┘
)",
                                                  "WIRDAT-D being copied to WIRDAT.", "COPY WIRDAT-D WIRDAT"},
                                                 {R"(
┌─────────── Clone WIRDAT-C to WIRDAT Invoked ────────────┐
│                                                         │
│  This routine will clone the file named:  WIRDAT-C      │
│  The file will be in ascending order of CABLE numbers.  │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-C being copied to WIRDAT.", "COPY WIRDAT-C WIRDAT"},
                                                 {R"(
┌─────────── Clone WIRDAT-P to WIRDAT Invoked ────────────┐
│                                                         │
│  This routine will clone the file named:  WIRDAT-P      │
│  The file will be in ascending order of PORT numbers.   │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)",
                                                  "WIRDAT-P being copied to WIRDAT.", "COPY WIRDAT-P WIRDAT"}}},
                                               true}};
  return cases;
}

// Each label is padded to nine characters, the width of the highlighted stripe in the bar. Quit is
// the sixth item and has no MemberCase, so this array is one longer than the member arrays.
constexpr std::array<std::string_view, 6> kChoiceItems{" User    ", " Net     ", " Dept    ",
                                                       " Cable   ", " Port    ", " Quit    "};
// Widths in columns of the confirmation windows, borders included, by member. They hold for all
// three commands: the Net window is 60 wide and the Dept window 61 whether it sorts, prints or
// clones.
constexpr std::array<int, 5> kWidths{59, 60, 61, 59, 59};
// The letter that picks each member, by the same index as kWidths and CommandCase::members. The
// letters are the same in all three sub-menus.
constexpr std::array<const char*, 5> kLetters{"U", "N", "D", "C", "P"};
// Colour the work area has once a command has blanked it.
constexpr int kWorkArea = MakeAttr(7, 1);

// The window with its title, texts and the list of sorted files in its own
// colour, the work area blanked around it, the choice bar over it.
TEST(SubMenu, BuildsTheWindowTextsListAndChoiceBar) {
  // The same three checks for each command: how many windows are open, the full screen in text and
  // colour, and the starting highlight.
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    // O opens the Options bar from the main screen and the command's key then opens its sub-menu.
    s.Run({"O", c.key});
    // A snapshot is taken at each wait for a key, so two keys give three: main screen, Options
    // bar, sub-menu. This is an ASSERT because the next lines index waits[2].
    ASSERT_EQ(s.waits.size(), 3u);
    // The main window, the command's text window and the choice bar. The main screen alone counts
    // one and the open Options bar two.
    EXPECT_EQ(s.waits[2].windowCount, 3);
    EXPECT_SCREEN(s.waits[2].video, {.text = c.text, .attrs = c.attrs, .legend = kVeltLegend});
    // SubSel counts from 1, so a fresh sub-menu stands on User.
    EXPECT_EQ(s.v.SubSel, 1);
  }
}

// On the PC an arrow key arrives as a zero followed by a scan code, and the code for Up is 72,
// which is also capital H. The bar therefore takes a typed H as Up, while small h, code 104, is
// just a wrong key. Left and Right share their codes with K and M but do nothing in a vertical bar
// except sound the tone.
TEST(SubMenu, ChoiceBarMovesOnTheKeyCodeAsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // in the sub-menu
    // highlighted is the item from 1 (User) to 6 (Quit) after the last key; tones is the number of
    // short tones in the whole session.
    int highlighted, tones;
  };
  // The bar wraps at both ends: Up from 1 gives 6, and Down from 6 gives 1 again. In the last case
  // two Downs move 1 to 3, then Right and x each sound a tone and leave 3 standing.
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
    // Only Sort's sub-menu is driven here. Adding vectors with + is not in the standard library;
    // the operator comes from the included test headers and joins two key scripts.
    s.Run(std::vector<std::string>{"O", "S"} + c.keys);
    // The last wait comes after the whole script has been used up, so it shows the effect of the
    // final key.
    const Snapshot& last = s.waits.back();
    // Moving or a wrong key must neither open nor close a window.
    EXPECT_EQ(last.windowCount, 3);
    // The drawn highlight and SubSel are checked separately, since Enter acts on the selection
    // while the user goes by the screen; the two must not drift apart.
    EXPECT_TRUE(VerticalBarIs(last.video, kChoiceItems, c.highlighted));
    EXPECT_EQ(s.v.SubSel, c.highlighted);
    // Counted from the start of the session, so the cases expecting 0 also show that O and S
    // themselves sound no short tone.
    EXPECT_EQ(s.ShortTones(), c.tones);
  }
}

// Each member of each command, chosen by its letter: the confirmation
// window, then the notice, the command line and what follows it.
TEST(SubMenu, EveryMemberOfEveryCommandConfirmsAndRunsItsLine) {
  for (const CommandCase& c : Commands()) {
    // Members are numbered from 1 like SubSel, hence the m - 1 in each array index. Quit, number
    // 6, runs nothing and has its own test.
    for (int m = 1; m <= 5; ++m) {
      const MemberCase& member = c.members[static_cast<std::size_t>(m - 1)];
      SCOPED_TRACE(std::string(c.name) + " member " + std::to_string(m));
      Session s;
      // Filled in by the hook below while the command runs. Both variables must outlive s.Run
      // because the lambda captures them by reference.
      Video atRun;
      // Starts at -1 so that a command that never runs fails the check for 0 windows instead of
      // passing by accident.
      int windowsAtRun = -1;
      // No key is awaited while the outside program runs, so s.waits holds no snapshot of that
      // moment. The hook is the one place where the screen and window count can be caught then.
      s.runner.onRun = [&](std::string_view) {
        atRun = s.v.video;
        windowsAtRun = s.v.windows.Count();
      };
      // The letter opens the confirmation window, x confirms it, and y answers the wait that
      // follows the run, which is either the pause or the main screen.
      s.Run({"O", c.key, kLetters[static_cast<std::size_t>(m - 1)], "x", "y"});
      // waits[3] and waits[4] are read below. The number of waits after those does not matter
      // here, hence at least five and not exactly five.
      ASSERT_GE(s.waits.size(), 5u);

      // Waits 0 to 2 are the main screen, the Options bar and the sub-menu, so 3 is the
      // confirmation window, taken before x is read.
      const Snapshot& confirm = s.waits[3];
      EXPECT_EQ(confirm.windowCount, 3);
      // Row 6, column 9, six rows and 64 columns. That reaches past the widest window, which is
      // 61, so leftovers of the sub-menu to its right would show up as a text difference.
      EXPECT_SCREEN(confirm.video, {.area = {6, 9, 6, 64}, .text = member.window});
      // Colour is checked over the window's own width only, because the cells to its right belong
      // to the work area. For Net that is 60 columns, 9 to 68.
      EXPECT_TRUE(AllAttr(confirm.video, 6, 9, 6, kWidths[static_cast<std::size_t>(m - 1)], c.attr));
      // The work area was blanked over the sub-menu, and the choice bar is gone.
      EXPECT_TRUE(AllAttr(confirm.video, 14, 1, 9, 78, kWorkArea));
      // Row 4, columns 6 to 14, is where the User item stood. It lies above the confirmation
      // window, which starts at row 6, so blanks here mean the bar was really removed and not just
      // covered.
      EXPECT_EQ(confirm.video.Text(4, 6, 9), "         ");

      // Comparing the whole list also proves that the command ran once and that nothing else was
      // run.
      ASSERT_EQ(s.runner.lines, std::vector<std::string>{std::string(member.commandLine)});
      // The program closes its windows, the main one included, before it hands the screen to the
      // outside program.
      EXPECT_EQ(windowsAtRun, 0);
      EXPECT_SCREEN(atRun, {.text = ScreenWith({{1, member.notice}}), .attrs = kBlackedAttrs, .legend = kVeltLegend});
      // The cursor waits on the row below the notice, so that the outside program's output does
      // not overwrite it.
      EXPECT_EQ(atRun.CursorRow(), 2);

      // The first wait after the run. The flag in the table decides what it must show.
      const Snapshot& after = s.waits[4];
      if (c.pause) {
        // The pause happens before any window is rebuilt, with the notice still in row 1, so that
        // the user can read what the outside program left.
        EXPECT_EQ(after.windowCount, 0);
        EXPECT_SCREEN(after.video, {.text = ScreenWith({{1, member.notice}, {23, "Press any key to continue."}}),
                                    .attrs = kBlackedAttrs,
                                    .legend = kVeltLegend});
        // Tones are compared with the count at the confirmation window, so just the single one
        // that goes with the pause is measured, whatever sounded earlier.
        EXPECT_EQ(after.tones, confirm.tones + 1);
      } else {  // straight back to a fresh main screen, no key asked for
        // Only the main window is open again; the sub-menu and the Options bar do not come back
        // after a run.
        EXPECT_EQ(after.windowCount, 1);
        EXPECT_SCREEN(after.video, {.text = kMainScreenText});
        EXPECT_SCREEN(after.video, MainBarWith(1));
        // Without a pause there is no prompt and so no tone either.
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
  // Print is left out because it has no pause. Sort's prompt takes whatever colours the outside
  // program left, here 7 on 1, while Clone sets 15 on 0 first and so ignores them.
  for (const Case& c : {Case{"Sort", "S", MakeAttr(7, 1)}, Case{"Clone", "C", MakeAttr(15, 0)}}) {
    SCOPED_TRACE(c.name);
    Session s;
    // Plays an outside program that changes the colours. With the colours left alone, the two
    // commands would look alike.
    s.runner.onRun = [&](std::string_view) { s.v.video.SetColors(7, 1); };
    s.Run({"O", c.key, "U", key::Enter});
    // Four keys give five waits, and with no key left for it the last one is the pause itself.
    ASSERT_EQ(s.waits.size(), 5u);
    // Row 23 from column 1, 26 columns: exactly the length of "Press any key to continue."
    EXPECT_TRUE(AllAttr(s.waits[4].video, 23, 1, 1, 26, c.attr));
  }
}

// A letter works at once and in either case, while Enter takes the highlighted item. The command
// line that was run shows which member was meant.
TEST(SubMenu, ChoosingAMemberTakesItsLetterOrEnterOnTheHighlight) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::string line;
  };
  // Enter on Cable goes up three times from User: 1 wraps to 6, then 5, then 4. In the second case
  // the highlight stands on Dept, yet U still sorts by user. Capital P shares its code, 80, with
  // the Down arrow, just as H does with Up, but here the letter has to choose Port.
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
    // Any ordinary key confirms. F10 is in the list because it quits from the sub-menu but only
    // means "continue" in a member window. Writing std::string("x") gives the braced list a single
    // element type, which the range-for needs to deduce it.
    for (const std::string& answer : {std::string("x"), key::Enter, key::Space, key::F10}) {
      Session s;
      // A new session for each answer, so that the runner's list holds the lines of this one run
      // only.
      s.Run(std::vector<std::string>{"O", "S"} + c.keys + std::vector<std::string>{answer});
      EXPECT_EQ(s.runner.lines, std::vector<std::string>{c.line});
    }
  }
}

// Quitting closes the choice bar and the command's window itself, so that the quit command starts
// with just the main window open.
TEST(SubMenu, QuitLeavesBothWindowsForTheQuitCommand) {
  // Five ways to Quit: its letter in either case, F10, Enter after Up has wrapped from User to
  // Quit, and the letter while another item is highlighted.
  for (const auto& keys :
       std::vector<std::vector<std::string>>{{"Q"}, {"q"}, {key::F10}, {key::Up, key::Enter}, {key::Down, "Q"}}) {
    for (const CommandCase& c : Commands()) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, std::vector<std::string>{"O", c.key} + keys);
      // Guards the index 4 used below for both lists, and shows that the quit command is entered
      // directly from the sub-menu with nothing entered in between.
      ASSERT_EQ(t.entries.size(), 5u);
      EXPECT_EQ(t.entries[4], Entry::QuitCommand);
      // Down from the three windows that were open in the sub-menu.
      EXPECT_EQ(t.windowsAtEntry[4], 1);
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

// ESC goes back one level, not to the main screen. The command's colours, its title in the top bar
// and its text window all have to be gone from the screen.
TEST(SubMenu, EscReopensTheOptionsBarOverTheBlankedWorkArea) {
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    // Left sideways first, so that pull-down mode is on when the sub-menu starts.
    const Trace t = RunTraced(s, {"O", key::Right, key::Left, key::Down, c.key, key::Down, key::Esc});
    // The script ends at ESC, so the last entry and the last wait both belong to the reopened bar.
    EXPECT_EQ(t.entries.back(), Entry::OptionsBar);
    // The Options bar is entered with the main window alone and opens its own window on top, which
    // makes the two counted below.
    EXPECT_EQ(t.windowsAtEntry.back(), 1);
    // The request to reopen must be used up by now, or it would still be set for the next pass.
    EXPECT_EQ(s.v.ReopenOptions, 0);
    const Snapshot& bar = s.waits.back();
    EXPECT_EQ(bar.windowCount, 2);
    // The highlight is back on Files, not on the command the user came from, and the first heading
    // reads Options again.
    EXPECT_SCREEN(bar.video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Options       Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  Files    │
   │  Sort     │
   │  Print    │
   │  Clone    │
   │  Auto-S   │
   │  Quit     │
   └───────────┘














               Press F1 for HELP, ESC to abort sub-levels.
)",
                              .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbWWHHHHHHHWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWkkyyyyyWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWkkyyyyyWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWkkyyyyyWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWkkyyyyyWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWkkyyyyyWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbWWWWWWWWWWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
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
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                              .legend = kVeltLegend});
    EXPECT_TRUE(s.runner.lines.empty());
  }
}

// ESC in a member window returns to the sub-menu, one level up, and builds it afresh, so the
// earlier highlight is not kept.
TEST(SubMenu, EscAtAMemberWindowRebuildsTheSameSubMenuAtUser) {
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(c.name);
    Session s;
    // Two Downs put the highlight on Dept before D opens its window, so a selection that was
    // merely kept would show as 3 instead of 1.
    s.Run({"O", c.key, key::Down, key::Down, "D", key::Esc});
    // Six keys, seven waits: number 2 is the first sub-menu, 5 the Dept window and 6 the sub-menu
    // after ESC.
    ASSERT_EQ(s.waits.size(), 7u);
    const Snapshot& again = s.waits[6];
    EXPECT_EQ(again.windowCount, 3);
    // Compared cell by cell with the first time it was shown, so that no trace of the member
    // window may remain.
    EXPECT_EQ(again.video.Cells(), s.waits[2].video.Cells());
    EXPECT_EQ(s.v.SubSel, 1);
    EXPECT_TRUE(s.runner.lines.empty());
  }
}

// Help is entered with the main window alone, whether it is called from the choice bar or from a
// confirmation window, and calling it never runs the member's command.
TEST(SubMenu, HelpFromTheSubMenuOrAMemberWindowLeavesOnlyTheMainWindow) {
  for (const CommandCase& c : Commands()) {
    // The first three scripts ask for help in the sub-menu, the last two in the windows of User
    // and Port.
    for (const auto& keys :
         std::vector<std::vector<std::string>>{{"?"}, {key::F1}, {key::Down, key::F1}, {"U", "?"}, {"P", key::F1}}) {
      SCOPED_TRACE(c.name);
      Session s;
      const Trace t = RunTraced(s, std::vector<std::string>{"O", c.key} + keys);
      ASSERT_EQ(t.help.size(), 1u);
      EXPECT_EQ(t.help[0].windows, 1);
      // Both help keys must leave the same value behind, so F1 is also recorded as "?".
      EXPECT_EQ(t.help[0].f1, "?");
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

// F1 in a sub-menu and out again, over and over: the stack never grows.
TEST(SubMenu, RepeatedHelpAndEscapesKeepTheStackBalanced) {
  // One long script for a single session: a window left open in any round would still be there in
  // the later ones and add up.
  std::vector<std::string> script;
  // i % 3 walks through S, P and C in turn, so each command gets at least six of the twenty
  // rounds.
  for (int i = 0; i < 20; ++i) {
    const std::string command = i % 3 == 0 ? "S" : i % 3 == 1 ? "P" : "C";
    // Every group starts with O and therefore relies on the group before it having ended at the
    // main screen.
    script = script + std::vector<std::string>{"O", command, key::F1};
    // N opens the Net window, then the three ESCs undo one level each: member window to sub-menu,
    // sub-menu to Options bar, Options bar to main screen.
    script = script + std::vector<std::string>{"O", command, "N", key::Esc, key::Esc, key::Esc};
    script = script + std::vector<std::string>{"O", command, "C", "?"};
  }
  Session s;
  const Trace t = RunTraced(s, script);
  // Two calls for help in each round, one from the sub-menu and one from the Cable window, make 2
  // x 20 = 40.
  ASSERT_EQ(t.help.size(), 40u);
  for (const HelpVisit& visit : t.help) EXPECT_EQ(visit.windows, 1);
  // Three is the depth of an open sub-menu. A single lost close would push a later sub-menu to
  // four.
  for (const Snapshot& w : s.waits) EXPECT_LE(w.windowCount, 3);
  // After the last help visit only the main window is left, which shows that each open was matched
  // by a close.
  EXPECT_EQ(s.waits.back().windowCount, 1);
  EXPECT_TRUE(s.runner.lines.empty());
}

}  // namespace
}  // namespace velt::test
