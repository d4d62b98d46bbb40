// Display and Edit: their windows, their three answers, and the run of the
// viewer or the editor with no pause after it.
#include <gtest/gtest.h>

#include "filemaint_trace.h"

namespace velt::test {
namespace {

struct Text {
  int row, col;
  std::string_view text;
};

struct ShellCase {
  const char* name;
  std::vector<std::string> start;  // from the main bar
  std::vector<std::vector<std::string>> otherStarts;
  int item;
  std::string_view itemText;
  int itemCol;
  int row, col, rows, cols, attr;
  Text title, message, prompt;
  std::string_view loading, line;
};

const std::vector<ShellCase>& Cases() {
  static const std::vector<ShellCase> cases{
      {"Display", {"D"}, {{"d"}, {key::Right, key::Enter}, {key::Left, key::Left, key::Left, key::Left, key::Enter}}, 2, " Display ", 20, 6, 8, 5, 64, MakeAttr(15, 3),
       {6, 28, " File Display Invoked "},
       {8, 10, "LIST utility is used to display all DATWIR files that exist."},
       {10, 10, " Press any key to continue or ESC to abort."},
       "LIST utility loading all WIRDAT files.", "LIST.COM WIRDAT*"},
      {"Edit", {"E"}, {{"e"}, {key::Space, key::Space, key::Enter}, {key::Right, "D", key::Esc, key::Right, key::Enter}}, 3, " Edit    ", 35, 6, 14, 5, 47, MakeAttr(15, 5),
       {6, 26, " Edit Function Invoked "},
       {8, 18, "Only the master file WIRDAT is edited!"},
       {10, 16, " Press any key to continue or ESC to abort."},
       "Screen Editor loading WIRDAT file.", "ED.COM WIRDAT"},
  };
  return cases;
}

bool Shows(const Video& video, const Text& t) {
  return video.Text(t.row, t.col, static_cast<int>(t.text.size())) == t.text;
}

TEST(DisplayEdit, WindowStandsOverTheMainScreenWithItsItemHighlighted) {
  for (const ShellCase& c : Cases()) {
    std::vector<std::vector<std::string>> starts = c.otherStarts;
    starts.push_back(c.start);
    for (const auto& start : starts) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(start.size()) + " keys");
      Session s;
      s.Run(start);
      const Snapshot& w = s.waits.back();
      EXPECT_EQ(w.windowCount, 2);
      EXPECT_TRUE(BarItemIs(w.video, 2, c.itemCol, c.itemText, true));
      EXPECT_TRUE(BarItemIs(w.video, 2, 6, " Options ", false));
      const int bottom = c.row + c.rows - 1, right = c.col + c.cols - 1;
      EXPECT_EQ(w.video.CharAt(c.row, c.col), 218);
      EXPECT_EQ(w.video.CharAt(bottom, right), 217);
      EXPECT_EQ(w.video.AttrAt(bottom, right), c.attr);
      EXPECT_TRUE(AllAttr(w.video, c.row + 1, c.col + 1, c.rows - 2, c.cols - 2, c.attr));
      EXPECT_TRUE(Shows(w.video, c.title));
      EXPECT_TRUE(Shows(w.video, c.message));
      EXPECT_TRUE(Shows(w.video, c.prompt));
      // Not blanked: the banner of the main screen stays below the window.
      EXPECT_EQ(w.video.Text(25, 16, 43), "Press F1 for HELP, ESC to abort sub-levels.");
    }
  }
}

TEST(DisplayEdit, EscLeavesTheItemHighlightedAndEnterOpensItAgain) {
  for (const ShellCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(c.start + std::vector<std::string>{key::Esc, key::Enter});
    ASSERT_EQ(s.waits.size(), 4u);
    EXPECT_EQ(s.waits[2].windowCount, 1);
    EXPECT_TRUE(BarItemIs(s.waits[2].video, 2, c.itemCol, c.itemText, true));
    EXPECT_TRUE(BarItemIs(s.waits[2].video, 2, 6, " Options ", false));
    EXPECT_EQ(s.waits[2].video.Text(8, 19, 37), "Zentrovalisk File Maintenance Utility");
    EXPECT_EQ(s.v.MainSel, c.item);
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
      EXPECT_EQ(t.help[0].windows, 1);
      EXPECT_TRUE(BarItemIs(t.help[0].video, 2, c.itemCol, c.itemText, false));
      EXPECT_TRUE(s.runner.lines.empty());
    }
  }
}

TEST(DisplayEdit, AnyOtherKeyRunsTheProgramUnderItsLoadingMessageWithNoPause) {
  for (const ShellCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Session s;
    Video atRun;
    int windowsAtRun = -1;
    s.runner.onRun = [&](std::string_view) {
      atRun = s.v.video;
      windowsAtRun = s.v.windows.Count();
    };
    s.Run(c.start + std::vector<std::string>{key::F10});
    EXPECT_EQ(s.runner.lines, std::vector<std::string>{std::string(c.line)});
    EXPECT_EQ(windowsAtRun, 0);
    EXPECT_EQ(atRun.RowText(1), std::string(c.loading) + std::string(80 - c.loading.size(), ' '));
    EXPECT_TRUE(AllAttr(atRun, 1, 1, 25, 80, MakeAttr(15, 0)));
    // The very next key wait is the fresh main screen, Options selected.
    ASSERT_EQ(s.waits.size(), 3u);
    EXPECT_EQ(s.waits[2].windowCount, 1);
    EXPECT_EQ(s.waits[2].tones, s.waits[1].tones);
    EXPECT_TRUE(BarItemIs(s.waits[2].video, 2, 6, " Options ", true));
    EXPECT_TRUE(BarItemIs(s.waits[2].video, 2, c.itemCol, c.itemText, false));
    EXPECT_EQ(s.v.MainSel, 1);
  }
}

}  // namespace
}  // namespace velt::test
