// The windows over the text: F1's help, F3's menu and the question before
// unsaved changes are lost.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ed_harness.h"
#include "harness/golden_screen.h"

namespace velt::ed::test {
namespace {

// The editor's colours, and the shadow that its windows cast two columns to
// their left and one row below, as VELT's own windows do.
const AttrLegend kLegend{{'.', kTextAttr},  {'h', kHelpAttr},   {'m', kMenuAttr},
                         {'e', kErrorAttr}, {'s', kStatusAttr}, {'#', 0}};

// Looks at one row at a time, so a text that is broken over two rows is not found. It serves for
// messages whose row does not matter.
bool Shows(const Video& v, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (v.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

// Pages of one size: PgDn turns to the next and PgUp back; any other key
// closes the help and is not typed.
TEST(HelpWindow, ListsTheKeysOnPagesAndGoesAwayOnAnyOtherKey) {
  InMemory ed("abc\n");
  // Keys gives false while the editor is still running, and true once it has ended.
  EXPECT_FALSE(ed.Keys({key::F1, key::PgDn, key::PgUp, key::PgDn, "x"}));
  // Five keys make six waits: one before each key and one after the last. So waits[n] is the
  // screen after n keys, and waits[0] the one before F1. The indexes below rest on this, hence the
  // ASSERT.
  ASSERT_EQ(ed.waits.size(), 6u);
  const Snapshot& help = ed.waits[1];
  EXPECT_EQ(help.windows, 1);
  // Rows 4 to 23 from column 12: the window, its title centred, the prompt
  // on the bottom frame, and its shadow.
  EXPECT_SCREEN(help.video, {.area = {4, 12, 20, 54},
                             .text = R"(
  ┌────────────────── Editor Help ───────────────────┐
  │                                                  │
  │  Arrows          move the cursor                 │
  │  Home, End       start, end of the line          │
  │  PgUp, PgDn      one screen up, down             │
  │  Ctrl-Home/End   first, last line of the file    │
  │  Ctrl-G, Ctrl-L  go to a line by its number      │
  │  Ins             insert or overwrite; overwrite  │
  │                  keeps the record's columns      │
  │  Enter           split the line                  │
  │  Backspace       delete left; at column 1 join   │
  │  Del             delete right; at the end join   │
  │  Ctrl-Y          delete the whole line           │
  │  Ctrl-D          duplicate the line below it     │
  │  Ctrl-U, Ctrl-R  undo, redo the last change      │
  │  Mouse           click: cursor; wheel: scroll;   │
  │                  drag: select lines              │
  │                                                  │
  └─ PgDn: more keys.  Any other key: back. ─────────┘

)",
                             .attrs = R"(
..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
####################################################..
)",
                             .legend = kLegend});
  const Snapshot& more = ed.waits[2];
  EXPECT_EQ(more.windows, 1);
  // The area is first row, first column, rows and columns. Of the 54 columns from 12 on, the first
  // two are shadow and the window takes 52, columns 14 to 65. The shadow starts one row down and
  // ends two columns short on the right, which is why two dots of text colour stand at the top
  // left and two at the bottom right.
  EXPECT_SCREEN(more.video, {.area = {4, 12, 20, 54},
                             .text = R"(
  ┌────────────── Editor Help, Page 2 ───────────────┐
  │                                                  │
  │  Shift-Up/Down   select lines; ESC: none         │
  │  Ctrl-K          cut the line, or the selection; │
  │                  Ctrl-K again adds the next line │
  │  Ctrl-C          copy the line, or the selection │
  │  Ctrl-P          put them in above the line      │
  │  Ctrl-F or F7    find a text, in any case        │
  │  Ctrl-B, Sh-F7   find backward                   │
  │  Ctrl-N          find again, the same way        │
  │  Ctrl-\ or F4    replace: Y, N, A all, ESC stop  │
  │  Ctrl-S or F2    save, and go on editing         │
  │  F12 or Ctrl-O   save as: a name is asked        │
  │  F3              menu: E save and exit, Q quit,  │
  │                  P print, ESC back to editing    │
  │  Ctrl-Z          to the shell, until fg there    │
  │                                                  │
  │                                                  │
  └─ PgUp, PgDn: pages.  Any other key: back. ───────┘

)",
                             .attrs = R"(
..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
##hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
####################################################..
)",
                             .legend = kLegend});
  // Turning back and forth must draw each page exactly as it was, with nothing left over from the
  // other one.
  EXPECT_EQ(ed.waits[3].video.Cells(), help.video.Cells());
  EXPECT_EQ(ed.waits[4].video.Cells(), more.video.Cells());
  EXPECT_EQ(ed.waits[5].windows, 0);
  // Closing the help has to bring back the whole screen as it was before F1, the status and key
  // rows included.
  EXPECT_EQ(ed.waits[5].video.Cells(), ed.waits[0].video.Cells());
  EXPECT_EQ(ed.Bytes(), "abc\n");  // the key that closed the help is not typed
  EXPECT_EQ(ed.speaker.tones.size(), 0u);
}

// Every key the editor has is on one of the pages.
TEST(HelpWindow, NamesEveryKey) {
  InMemory ed("abc\n");
  // Two PgDn after F1 show three pages, in waits[1] to waits[3]; waits[0] is left out because the
  // help is not open yet.
  ed.Keys({key::F1, key::PgDn, key::PgDn});
  // The rows are joined with line ends between them, so a name cannot be found by chance across
  // the end of one row and the start of the next.
  std::string pages;
  for (const Snapshot& page : {ed.waits[1], ed.waits[2], ed.waits[3]})
    for (int row = 1; row <= kScreenRows; ++row) pages += page.video.RowText(row) + "\n";
  // The list is kept by hand: a key new to the editor is checked only once its name is added here,
  // spelled as the help spells it. The blank after Del, F3, F6 and F8 makes the name end there.
  // The last entry is a page's title and not a key.
  for (const char* name :
       {"Arrows",        "Home, End",     "PgUp, PgDn",    "Ctrl-Home/End", "Ctrl-G, Ctrl-L", "Ins",
        "Enter",         "Backspace",     "Del ",          "Ctrl-Y",        "Ctrl-D",         "Ctrl-U, Ctrl-R",
        "Mouse",         "Shift-Up/Down", "Ctrl-K",        "Ctrl-C",        "Ctrl-P",         "Ctrl-F or F7",
        "Ctrl-B, Sh-F7", "Ctrl-N",        "Ctrl-\\ or F4", "F3 ",           "Ctrl-Z",         "Ctrl-S or F2",
        "F12 or Ctrl-O", "Tab, Sh-Tab",   "F6 ",           "F8 ",           "port:048",       "Editor Help, Records"})
    EXPECT_NE(pages.find(name), std::string::npos) << name;
}

TEST(FileMenu, ShowsItsChoicesAndEscGoesBack) {
  InMemory ed("abc\n");
  EXPECT_FALSE(ed.Keys({key::F3, "x", key::Esc}));
  ASSERT_EQ(ed.waits.size(), 4u);
  const Snapshot& menu = ed.waits[1];
  EXPECT_EQ(menu.windows, 1);
  // The window is 32 columns wide from column 25 and 8 rows high from row 8; the area adds the two
  // shadow columns on its left and the shadow row 16 below.
  EXPECT_SCREEN(menu.video, {.area = {8, 23, 9, 34},
                             .text = R"(
  ┌───────── File Menu ──────────┐
  │                              │
  │  E    Save and exit          │
  │  Q    Quit without saving    │
  │  P    Print the file         │
  │  ESC  Back to editing        │
  │                              │
  └──────────────────────────────┘

)",
                             .attrs = R"(
..mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
##mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
################################..
)",
                             .legend = kLegend});
  EXPECT_EQ(ed.waits[2].windows, 1);  // a key the menu does not know: a tone, the menu stays
  // The whole list of tones is compared, so F3 and ESC must be silent and the unknown key must
  // ring just once.
  EXPECT_EQ(ed.speaker.tones, (std::vector<std::pair<int, int>>{{2000, 1}}));
  EXPECT_EQ(ed.waits[3].windows, 0);
  EXPECT_EQ(ed.waits[3].video.Cells(), ed.waits[0].video.Cells());
  EXPECT_FALSE(ed.editor.Done());
  EXPECT_EQ(ed.Bytes(), "abc\n");
}

TEST(FileMenu, QuitWithoutChangesLeavesAtOnce) {
  InMemory ed("abc\n");
  // The small letter serves as well as the capital. With nothing changed no question comes, so q
  // is the last key needed and Keys gives true.
  EXPECT_TRUE(ed.Keys({key::F3, "q"}));
  EXPECT_TRUE(ed.editor.Done());
  EXPECT_EQ(ed.windows.Count(), 0);
}

TEST(FileMenu, QuitWithChangesAsksFirst) {
  InMemory ed("abc\n");
  // X makes the change, F3 opens the menu and Q asks, so the question is in waits[3] and the
  // screen after the answer in waits[4], the last.
  EXPECT_FALSE(ed.Keys({"X", key::F3, "Q", "n"}));
  const Snapshot& question = ed.waits[3];
  // One window and not two: the menu is gone by the time the question stands.
  EXPECT_EQ(question.windows, 1);
  EXPECT_SCREEN(question.video, {.area = {10, 16, 7, 48},
                                 .text = R"(
  ┌────────────────── Quit ────────────────────┐
  │                                            │
  │  The changes to the text are not saved.    │
  │  Leave and lose them?  (Y/N)               │
  │                                            │
  └────────────────────────────────────────────┘

)",
                                 .attrs = R"(
..eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
##############################################..
)",
                                 .legend = kLegend});
  EXPECT_FALSE(ed.editor.Done());
  // Saying no closes the question and goes straight back to the text, not to the menu.
  EXPECT_EQ(ed.Last().windows, 0);
  EXPECT_SCREEN(ed.Last().video,
                {.area = {kKeyRow, 1, 1, 80},
                 .text = " Still editing; the changes are not saved yet.",
                 .attrs = "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
                 .legend = kLegend});
  EXPECT_EQ(ed.Bytes(), "Xabc\n");  // nothing lost by saying no

  // The same editor goes on with its change still unsaved, so Q has to ask again, and this time y
  // ends it.
  EXPECT_TRUE(ed.Keys({key::F3, "Q", "y"}));
  EXPECT_TRUE(ed.editor.Done());
  EXPECT_EQ(ed.windows.Count(), 0);
}

TEST(FileMenu, QuitDoesNotTouchTheFile) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old\n");
  Harness h;
  // Keys makes one key of each character and Join puts the lists together, so the text is really
  // changed before Q, and Y is needed to answer the question.
  EXPECT_TRUE(h.RunFile(path, Join({Keys("new "), {key::F3, "Q", "Y"}})));
  // Leaving without saving is a normal end, not a failure, so the status is 0.
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(ReadFile(path), "old\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

TEST(Startup, AFileThatCannotBeReadIsReportedNotEdited) {
  TempFolder folder;
  Harness h;
  // The path given is the folder itself. The x only answers the message; one wait in all shows
  // that no editing began after it.
  EXPECT_TRUE(h.RunFile(folder.path(), {"x"}));
  EXPECT_EQ(h.status, 1);
  EXPECT_EQ(h.error, "it is a folder");
  ASSERT_EQ(h.waits.size(), 1u);
  EXPECT_EQ(h.waits[0].windows, 1);
  EXPECT_TRUE(Shows(h.waits[0].video, "Cannot edit " + folder.path() + ": it is a folder"));
  // The message's window must be taken down again before the run ends.
  EXPECT_EQ(h.windows.Count(), 0);
}

TEST(Startup, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  TempFolder folder;
  const std::string fifo = folder.Path("WIRDAT");
  // Without the pipe the path would name nothing and the checks below would test another case, so
  // the test stops here if it cannot be made. The mode lets the owner read it, so that the refusal
  // comes from the kind of file and not from its permissions.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  Harness h;
  // Opening a pipe to read normally blocks until someone opens it to write, and nobody does here.
  // An editor that opened it that way would hang this test rather than fail it.
  EXPECT_TRUE(h.RunFile(fifo, {"x"}));
  EXPECT_EQ(h.status, 1);
  EXPECT_EQ(h.error, "it is not a regular file");
}

}  // namespace
}  // namespace velt::ed::test
