// The windows over the text: F1's help, F3's menu and the question before
// unsaved changes are lost.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ed_harness.h"

namespace velt::ed::test {
namespace {

constexpr int kShadowAttr = 0;

// The window's frame: corners, attribute, the shadow two columns to its
// left and one row below, as VELT's own windows have.
void ExpectFramedWithShadow(const Video& v, int row, int col, int rows, int cols, int attr) {
  EXPECT_EQ(v.CharAt(row, col), 218);
  EXPECT_EQ(v.CharAt(row, col + cols - 1), 191);
  EXPECT_EQ(v.CharAt(row + rows - 1, col), 192);
  EXPECT_EQ(v.CharAt(row + rows - 1, col + cols - 1), 217);
  EXPECT_EQ(v.CharAt(row + 1, col), 179);
  EXPECT_EQ(v.AttrAt(row, col), attr);
  EXPECT_EQ(v.AttrAt(row + 1, col + 1), attr);
  EXPECT_EQ(v.AttrAt(row + 1, col - 2), kShadowAttr);
  EXPECT_EQ(v.AttrAt(row + rows - 1, col - 1), kShadowAttr);
  EXPECT_EQ(v.AttrAt(row + rows, col - 2), kShadowAttr);
  EXPECT_EQ(v.AttrAt(row + rows, col + cols - 3), kShadowAttr);
  EXPECT_EQ(v.AttrAt(row, col - 1), kTextAttr);  // the top row casts no shadow
}

bool Shows(const Video& v, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (v.RowText(row).find(text) != std::string::npos) return true;
  return false;
}

TEST(HelpWindow, ListsTheKeysAndGoesAwayOnAnyKey) {
  InMemory ed("abc\n");
  EXPECT_FALSE(ed.Keys({key::F1, "x"}));
  ASSERT_EQ(ed.waits.size(), 3u);
  const Snapshot& help = ed.waits[1];
  EXPECT_EQ(help.windows, 1);
  ExpectFramedWithShadow(help.video, 4, 14, 20, 52, kHelpAttr);
  EXPECT_EQ(help.video.Text(4, 33, 13), " Editor Help ");  // centred between the corners
  for (const char* text : {"Arrows", "Home, End", "PgUp, PgDn", "Ctrl-Home/End", "Ins", "Enter", "Backspace",
                           "Del", "Ctrl-Y", "Ctrl-D          duplicate", "Ctrl-U, Ctrl-R  undo, redo",
                           "Ctrl-F or F7    find", "Ctrl-N          find the same text again", "E save and exit",
                           "P print", "ESC back"})
    EXPECT_TRUE(Shows(help.video, text)) << text;
  EXPECT_EQ(help.video.Text(23, 16, 28), " Press any key to continue. ");  // on the bottom frame row
  EXPECT_EQ(ed.waits[2].windows, 0);
  EXPECT_EQ(ed.waits[2].video.Cells(), ed.waits[0].video.Cells());
  EXPECT_EQ(ed.Bytes(), "abc\n");  // the key that closed the help is not typed
}

TEST(FileMenu, ShowsItsChoicesAndEscGoesBack) {
  InMemory ed("abc\n");
  EXPECT_FALSE(ed.Keys({key::F3, "x", key::Esc}));
  ASSERT_EQ(ed.waits.size(), 4u);
  const Snapshot& menu = ed.waits[1];
  EXPECT_EQ(menu.windows, 1);
  ExpectFramedWithShadow(menu.video, 8, 25, 8, 32, kMenuAttr);
  for (const char* text : {"E    Save and exit", "Q    Quit without saving", "P    Print the file",
                           "ESC  Back to editing"})
    EXPECT_TRUE(Shows(menu.video, text)) << text;
  EXPECT_EQ(ed.waits[2].windows, 1);  // a key the menu does not know: a tone, the menu stays
  EXPECT_EQ(ed.speaker.tones, (std::vector<std::pair<int, int>>{{2000, 1}}));
  EXPECT_EQ(ed.waits[3].windows, 0);
  EXPECT_EQ(ed.waits[3].video.Cells(), ed.waits[0].video.Cells());
  EXPECT_FALSE(ed.editor.Done());
  EXPECT_EQ(ed.Bytes(), "abc\n");
}

TEST(FileMenu, QuitWithoutChangesLeavesAtOnce) {
  InMemory ed("abc\n");
  EXPECT_TRUE(ed.Keys({key::F3, "q"}));
  EXPECT_TRUE(ed.editor.Done());
  EXPECT_EQ(ed.windows.Count(), 0);
}

TEST(FileMenu, QuitWithChangesAsksFirst) {
  InMemory ed("abc\n");
  EXPECT_FALSE(ed.Keys({"X", key::F3, "Q", "n"}));
  const Snapshot& question = ed.waits[3];
  EXPECT_EQ(question.windows, 1);
  EXPECT_TRUE(Shows(question.video, "not saved")) << question.video.RowText(12);
  EXPECT_TRUE(Shows(question.video, "(Y/N)"));
  EXPECT_FALSE(ed.editor.Done());
  EXPECT_EQ(ed.Last().windows, 0);
  EXPECT_TRUE(Shows(ed.Last().video, "Still editing"));
  EXPECT_EQ(ed.Bytes(), "Xabc\n");  // nothing lost by saying no

  EXPECT_TRUE(ed.Keys({key::F3, "Q", "y"}));
  EXPECT_TRUE(ed.editor.Done());
  EXPECT_EQ(ed.windows.Count(), 0);
}

TEST(FileMenu, QuitDoesNotTouchTheFile) {
  TempFolder folder;
  const std::string path = folder.Path("WIRDAT");
  WriteFile(path, "old\n");
  Harness h;
  EXPECT_TRUE(h.RunFile(path, Join({Keys("new "), {key::F3, "Q", "Y"}})));
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(ReadFile(path), "old\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"WIRDAT"});
}

TEST(Startup, AFileThatCannotBeReadIsReportedNotEdited) {
  TempFolder folder;
  Harness h;
  EXPECT_TRUE(h.RunFile(folder.path(), {"x"}));
  EXPECT_EQ(h.status, 1);
  EXPECT_EQ(h.error, "it is a folder");
  ASSERT_EQ(h.waits.size(), 1u);
  EXPECT_EQ(h.waits[0].windows, 1);
  EXPECT_TRUE(Shows(h.waits[0].video, "Cannot edit " + folder.path() + ": it is a folder"));
  EXPECT_EQ(h.windows.Count(), 0);
}

TEST(Startup, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  TempFolder folder;
  const std::string fifo = folder.Path("WIRDAT");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  Harness h;
  EXPECT_TRUE(h.RunFile(fifo, {"x"}));
  EXPECT_EQ(h.status, 1);
  EXPECT_EQ(h.error, "it is not a regular file");
}

}  // namespace
}  // namespace velt::ed::test
