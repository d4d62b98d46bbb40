// The nine help topic records against the texts' own tables, and the
// drawing, key and restore rules of ShowHelpTopic for every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "harness/golden_screen.h"
#include "harness/session.h"
#include "help/help_topics.h"
#include "menu/shared_prompts.h"

namespace velt {
namespace {

using test::Session;
namespace key = test::key;

// Row and column count from the window's top left corner, where 0 is the frame itself, so a line
// at {2, 3} has one blank row above it and two blank columns before it. In FILES, whose corner is
// at 8, 9, that line starts on screen row 10, column 12.
struct LineShape {
  int row, col, len;
};

// row and col place the window's corner on the screen, rows and cols give its size with the frame
// counted in. The header is empty for topics of HelpMenu::Topics. Lines are kept here as lengths
// while kTopicWindows holds their wording, so a reworded topic may need a change in both tables.
struct ExpectedTopic {
  std::string name;
  HelpMenu menu;
  int item;
  std::string header;
  int row, col, rows, cols;
  std::string title;
  std::vector<LineShape> lines;
};

// Row, column and length of every line, as the help texts were laid out.
const std::vector<ExpectedTopic>& Expected() {
  // The order has to be that of AllHelpTopics, because the test pairs records and expectations by
  // index. The local static is built on the first call and lives until the program ends, which
  // keeps the returned reference valid.
  static const std::vector<ExpectedTopic> topics{
      {"FILES",
       HelpMenu::Options,
       1,
       "= FILES",
       8,
       9,
       10,
       58,
       " HELP for FILES Option Invoked ",
       {{2, 3, 52}, {3, 3, 52}, {4, 3, 52}, {5, 3, 52}, {6, 3, 52}, {7, 3, 18}}},
      {"SORT",
       HelpMenu::Options,
       2,
       "= SORT ",
       8,
       9,
       11,
       59,
       " HELP for SORT Option Invoked ",
       {{2, 3, 53}, {3, 3, 53}, {4, 3, 53}, {5, 3, 53}, {6, 3, 53}, {7, 3, 53}, {8, 3, 25}}},
      {"PRINT",
       HelpMenu::Options,
       3,
       "= PRINT",
       8,
       9,
       14,
       61,
       " HELP for PRINT Option Invoked ",
       {{2, 3, 55},
        {3, 3, 55},
        {4, 3, 55},
        {5, 3, 55},
        {6, 3, 55},
        {7, 3, 25},
        {9, 3, 55},
        {10, 10, 48},
        {11, 10, 18}}},
      {"CLONE",
       HelpMenu::Options,
       4,
       "= CLONE",
       8,
       9,
       11,
       60,
       " HELP for CLONE Option Invoked ",
       {{2, 3, 54}, {3, 3, 54}, {4, 3, 54}, {5, 3, 54}, {6, 3, 54}, {7, 3, 54}, {8, 3, 47}}},
      {"AUTO-S",
       HelpMenu::Options,
       5,
       "= AUTO-S",
       8,
       9,
       14,
       61,
       " HELP for AUTO-S Option Invoked ",
       {{2, 3, 55},
        {3, 3, 55},
        {4, 3, 55},
        {5, 3, 55},
        {6, 3, 55},
        {7, 3, 55},
        {8, 3, 55},
        {9, 3, 55},
        {10, 3, 55},
        {11, 3, 5}}},
      {"DISPLAY",
       HelpMenu::Topics,
       2,
       "",
       6,
       9,
       12,
       60,
       " HELP for DISPLAY Invoked ",
       {{2, 3, 54}, {3, 3, 54}, {4, 3, 54}, {5, 3, 54}, {6, 3, 54}, {7, 3, 54}, {8, 3, 54}, {9, 3, 44}}},
      {"EDIT",
       HelpMenu::Topics,
       3,
       "",
       6,
       9,
       13,
       60,
       " HELP for EDIT Invoked ",
       {{2, 3, 54}, {3, 3, 54}, {4, 3, 54}, {5, 3, 54}, {6, 3, 54}, {7, 3, 54}, {8, 3, 54}, {9, 3, 54}, {10, 3, 41}}},
      {"HELP",
       HelpMenu::Topics,
       4,
       "",
       8,
       23,
       10,
       47,
       " HELP for HELP Facility Invoked ",
       {{2, 3, 39}, {3, 3, 39}, {4, 3, 39}, {5, 3, 39}, {6, 3, 39}, {7, 3, 29}}},
      {"QUIT",
       HelpMenu::Topics,
       5,
       "",
       6,
       9,
       9,
       62,
       " HELP for QUIT Function Invoked ",
       {{2, 3, 56}, {3, 3, 56}, {4, 3, 56}, {5, 3, 56}, {6, 3, 45}}},
  };
  return topics;
}

TEST(HelpTopicRecords, MatchTheTablesLineByLine) {
  const auto topics = AllHelpTopics();
  // A different count ends the test here, since the loop indexes Expected() by a position taken
  // from the records.
  ASSERT_EQ(topics.size(), Expected().size());
  for (std::size_t t = 0; t < topics.size(); ++t) {
    const HelpTopic& got = topics[t];
    const ExpectedTopic& want = Expected()[t];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.menu, want.menu);
    EXPECT_EQ(got.item, want.item);
    EXPECT_EQ(got.header, want.header);
    // Compared as one vector, the four numbers are printed together on failure, so a moved window
    // can be told from a resized one at a glance.
    EXPECT_EQ(std::vector({got.row, got.col, got.rows, got.cols}),
              std::vector({want.row, want.col, want.rows, want.cols}));
    EXPECT_EQ(got.title, want.title);
    // Has to be an ASSERT: with fewer lines than the table lists, the loop below would read past
    // the end of got.lines.
    ASSERT_EQ(got.lines.size(), want.lines.size());
    for (std::size_t i = 0; i < want.lines.size(); ++i) {
      const WindowText& line = got.lines[i];
      SCOPED_TRACE(std::string(line.text));
      EXPECT_EQ(line.row, want.lines[i].row);
      EXPECT_EQ(line.col, want.lines[i].col);
      // size() counts bytes, which are the same as screen cells as long as the help texts stay
      // plain ASCII.
      EXPECT_EQ(static_cast<int>(line.text.size()), want.lines[i].len);
      // The texts carry no padding of their own; their inner blanks count.
      EXPECT_NE(line.text.front(), ' ');
      EXPECT_NE(line.text.back(), ' ');
    }
  }
}

// Ties each window's size to its contents: whoever lengthens a line, adds one or changes the
// prompt has to resize the window to match.
TEST(HelpTopicRecords, EveryWindowFitsItsTextsAndPrompt) {
  for (const HelpTopic& topic : AllHelpTopics()) {
    SCOPED_TRACE(std::string(topic.name));
    int widest = 0;
    for (const WindowText& line : topic.lines) {
      // Two cells at least between a line's end and the right frame.
      EXPECT_LE(line.col + static_cast<int>(line.text.size()) - 1, topic.cols - 4);
      // The width is measured from column 3, where the body text begins, so an indented line
      // counts with its indent. In PRINT the line at column 10 with 48 characters gives 10 + 48 -
      // 3 = 55, as wide as a full line at column 3.
      widest = std::max(widest, line.col + static_cast<int>(line.text.size()) - 3);
    }
    // The last interior row stays blank above the prompt on the bottom frame.
    EXPECT_EQ(topic.lines.back().row, topic.rows - 3);
    // The prompt starts at column 2 of the bottom frame, and one dash and the corner follow it.
    // With its 43 characters, the leading blank included, that makes 2 + 43 + 2 = 47 columns.
    const int promptEnd = 2 + static_cast<int>(kContinueOrAbort.size()) + 2;
    // In HELP the prompt sets the width, not the text: 39 + 6 would give 45 columns, two short of
    // the 47 the prompt needs. For the other topics the 6 stands for a frame column and two blanks
    // on either side, as in FILES, where 52 + 6 = 58.
    if (topic.name == "HELP")
      EXPECT_EQ(topic.cols, promptEnd);
    else
      EXPECT_EQ(topic.cols, widest + 6);
    // The two columns taken off are the corners of the top frame, which a title must not cover.
    EXPECT_LE(static_cast<int>(topic.title.size()), topic.cols - 2);
    // Comparing addresses demands that the lookup returns the very record AllHelpTopics holds, not
    // a copy, and that no two records share a menu and item.
    EXPECT_EQ(FindHelpTopic(topic.menu, topic.item), &topic);
  }
  EXPECT_EQ(FindHelpTopic(HelpMenu::Topics, 1), nullptr);  // Options leads to a menu
}

// A screen where every cell differs from its neighbours, so that a restore
// that misses or shifts a cell shows.
void PaintPattern(Video& video) {
  // One step right moves the letter by 1 and the attribute by 1, one step down by 7 and by 3. So
  // cell 1,1 is 'I' in attribute 4, 1,2 is 'J' in 5, and 2,1 is 'P' in 7. The remainder by 128
  // keeps the attribute's top bit, the blink, clear.
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      video.QPRINT(r, c, std::string(1, static_cast<char>('A' + (r * 7 + c) % 26)), (r * 3 + c) % 128);
}

// Marks the cells ShowHelpTopic does not put back: after the key it leaves blanks over the header.
// The range is as wide as kTopicHeaderBlanks, not as the header's own text, and its end is
// exclusive. A topic without a header has no such cells, so its whole screen must come back.
bool IsHeaderCell(const HelpTopic& topic, int r, int c) {
  return !topic.header.empty() && r == kHelpHeaderRow && c >= kTopicHeaderCol &&
         c < kTopicHeaderCol + static_cast<int>(kTopicHeaderBlanks.size());
}

// Every topic's window as ShowHelpTopic draws it: frame, centred title, the
// lines at their places, the prompt over the bottom frame, nothing else.
const std::vector<std::pair<std::string_view, std::string_view>> kTopicWindows{
    {"FILES", R"(
┌──────────── HELP for FILES Option Invoked ─────────────┐
│                                                        │
│  The FILES command invokes a SHELL to DOS level. Next  │
│  a utility  is used to  perform a directory  sort and  │
│  then DIR is used to display all of the WIRDAT files.  │
│  The directory  display is preserved  and the program  │
│  prompts to  continue.   You are then returned to the  │
│  main command menu.                                    │
│                                                        │
└─ Press any key to continue or ESC to abort.────────────┘
)"},
    {"SORT", R"(
┌───────────── HELP for SORT Option Invoked ──────────────┐
│                                                         │
│  The SORT command displays a sub-menu which allows you  │
│  to select a field to perform the sort on.  After your  │
│  selection is made, a  SHELL to DOS is invoked and the  │
│  utility SORTF performs the selected file sort. At the  │
│  conclusion  of the sort,  the  program  preserves the  │
│  screen and prompts to continue. You are then returned  │
│  to the main command menu.                              │
│                                                         │
└─ Press any key to continue or ESC to abort.─────────────┘
)"},
    {"PRINT", R"(
┌────────────── HELP for PRINT Option Invoked ──────────────┐
│                                                           │
│  The PRINT  command displays a sub-menu which allows you  │
│  to select any of the  WIRDAT files to be printed. After  │
│  your selection is made, a  SHELL to DOS  is invoked and  │
│  the DOS PRINT  command prints the selected file in it's  │
│  normal background mode.   You are immediately  returned  │
│  to the main command menu.                                │
│                                                           │
│  Note:  The DOS PRN  device should be set before running  │
│         this program. To do this, at the DOS prompt just  │
│         enter:   PRINT c/r                                │
│                                                           │
└─ Press any key to continue or ESC to abort.───────────────┘
)"},
    {"CLONE", R"(
┌───────────── HELP for CLONE Option Invoked ──────────────┐
│                                                          │
│  The CLONE command displays a sub-menu which allows you  │
│  to select any of the  WIRDAT-x  files to be the master  │
│  WIRDAT file.  After your selection is made, a SHELL to  │
│  DOS  is invoked and the  DOS COPY  command copies your  │
│  selected file to WIRDAT.  After the file is copied the  │
│  screen is preserved  and you are prompted to continue.  │
│  You are then returned to the main command menu.         │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)"},
    {"AUTO-S", R"(
┌───────────── HELP for AUTO-S Option Invoked ──────────────┐
│                                                           │
│  The Auto-Sort  command can be used to create all of the  │
│  sorted  WIRDAT-x  files at the same time.  They are all  │
│  generated by a sort on the various fields of the master  │
│  WIRDAT file.  When the  Auto-S  command is selected,  a  │
│  SHELL to DOS  is invoked and  SORTF  is used to perform  │
│  the sorting task.    After all of the sorted files have  │
│  been  created the  directory is sorted  and  displayed.  │
│  The final  screen is preserved  and you are prompted to  │
│  continue.  You are then  returned to the  main  command  │
│  menu.                                                    │
│                                                           │
└─ Press any key to continue or ESC to abort.───────────────┘
)"},
    {"DISPLAY", R"(
┌─────────────── HELP for DISPLAY Invoked ─────────────────┐
│                                                          │
│  The DISPLAY command invokes a SHELL to DOS level. Next  │
│  the LIST utility is used to display all of the  WIRDAT  │
│  files. i.e. LIST WIRDAT*    Help for LIST is available  │
│  by pressing the F1 key once it is invoked.  All of the  │
│  WIRDAT  files can be viewed and re-viewed by using the  │
│  PgDn and PgUp keys. A search for any string is done by  │
│  using the find function of LIST (F). To terminate LIST  │
│  and return to the main command menu press X.            │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)"},
    {"EDIT", R"(
┌───────────────── HELP for EDIT Invoked ──────────────────┐
│                                                          │
│  The EDIT command invokes a SHELL to DOS level and uses  │
│  the Screen Editor to edit the WIRDAT file.  The WIRDAT  │
│  file is considered the master file and is the only one  │
│  edited.  Help is available  from within  the editor by  │
│  pressing the F1 key. If you find it necessary to print  │
│  the WIRDAT file, the editor provides a print function.  │
│  To exit the editor and save the WIRDAT file, press the  │
│  F3 key and then select E to save. You will be returned  │
│  to the main command menu of this program.               │
│                                                          │
└─ Press any key to continue or ESC to abort.──────────────┘
)"},
    {"HELP", R"(
┌────── HELP for HELP Facility Invoked ───────┐
│                                             │
│  While within the VELT shell,  F1 may be    │
│  pressed at any prompt. This will invoke    │
│  the HELP facility.   After displaying a    │
│  window you can return to the  HELP menu    │
│  by pressing ENTER or return to the main    │
│  menu by pressing the ESC key.              │
│                                             │
└─ Press any key to continue or ESC to abort.─┘
)"},
    {"QUIT", R"(
┌───────────── HELP for QUIT Function Invoked ───────────────┐
│                                                            │
│  The  ESC  key is used throughout to either return from a  │
│  sub-level or to abort. Except when in the HELP facility,  │
│  if  QUIT appears on the menu it may be used to terminate  │
│  the program.    In all cases you are prompted to confirm  │
│  by answering (Y)es to the termination prompt.             │
│                                                            │
└─ Press any key to continue or ESC to abort.────────────────┘
)"},
};

// Looks the window up by name, so the order of kTopicWindows does not matter. A name without an
// entry gives an empty view, which ExpectWindowDrawn turns into a failure.
std::string_view TopicWindow(const HelpTopic& topic) {
  for (const auto& [name, window] : kTopicWindows)
    if (name == topic.name) return window;
  return "";
}

// The window in the topic's colour, its shadow on the left and below.
void ExpectWindowDrawn(const Video& w, const HelpTopic& t) {
  const std::string_view window = TopicWindow(t);
  // An ASSERT leaves just this helper, not the test that called it: the checks on the window are
  // skipped, while those on header and restore still run.
  ASSERT_FALSE(window.empty()) << "no window for " << t.name;
  EXPECT_SCREEN(w, {.area = {t.row, t.col, t.rows, t.cols}, .text = window});
  EXPECT_TRUE(test::AllAttr(w, t.row, t.col, t.rows, t.cols, kHelpTopicAttr));
  // The left shadow is two columns wide and starts one row below the window's top. For FILES, at
  // 8, 9 with 10 rows and 58 columns, it covers rows 9 to 17 of columns 7 and 8.
  EXPECT_TRUE(test::AllAttr(w, t.row + 1, t.col - 2, t.rows - 1, 2, 0));
  // The bottom shadow is as wide as the window but shifted two columns left, so it ends two short
  // of the right edge: for FILES row 18, columns 7 to 64, under a window that spans 9 to 66.
  EXPECT_TRUE(test::AllAttr(w, t.row + t.rows, t.col - 2, 1, t.cols, 0));
}

TEST(ShowHelpTopic, DrawsTheWindowAndRestoresWhatItCovered) {
  for (const HelpTopic& topic : AllHelpTopics()) {
    SCOPED_TRACE(std::string(topic.name));
    // A fresh session for each topic keeps keys, recorded waits and tones of one topic out of the
    // next one's checks.
    Session s;
    PaintPattern(s.v.video);
    // A copy, taken after the pattern is painted and before the window opens. It is what the
    // screen is compared with at the end, so painting later would make the restore check fail.
    const Video before = s.v.video;
    // The key has to be queued before the call, as ShowHelpTopic waits for one before it returns.
    s.keyboard.keys = {"x"};
    EXPECT_FALSE(ShowHelpTopic(s.v, topic));
    // The window is gone once ShowHelpTopic returns, so its drawing can be checked only in the
    // screen recorded at the wait. The ASSERT also guards the waits[0] below.
    ASSERT_EQ(s.waits.size(), 1u);
    const Video& shown = s.waits[0].video;
    EXPECT_EQ(s.waits[0].windowCount, 1);
    ExpectWindowDrawn(shown, topic);
    // The header stands outside the window, on its own row of the screen, and needs a check of its
    // own.
    if (!topic.header.empty()) {
      EXPECT_EQ(shown.Text(kHelpHeaderRow, kTopicHeaderCol, static_cast<int>(topic.header.size())), topic.header);
      EXPECT_TRUE(test::AllAttr(shown, kHelpHeaderRow, kTopicHeaderCol, 1, static_cast<int>(topic.header.size()),
                                MakeAttr(15, 1)));
    }
    const Video& after = s.v.video;
    // Together with the count of 1 at the wait, this shows that the window was opened on the stack
    // and closed again, not merely painted over.
    EXPECT_EQ(s.v.windows.Count(), 0);
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) {
        // Header cells must be blanks in bright white on blue, attribute 1F; the rest must equal
        // the painted pattern in both character and attribute. That takes in the cells under the
        // shadow, which lie outside the window's own rectangle.
        if (IsHeaderCell(topic, r, c))
          EXPECT_EQ(after.At(r, c), MakeCell(' ', MakeAttr(15, 1))) << r << "," << c;
        else
          EXPECT_EQ(after.At(r, c), before.At(r, c)) << r << "," << c;
      }
    // An ordinary key is accepted silently.
    EXPECT_TRUE(s.speaker.tones.empty());
  }
}

// The EDIT topic names the editor that Edit really runs.
TEST(ShowHelpTopic, EditTopicNamesTheScreenEditor) {
  for (const HelpTopic& topic : AllHelpTopics()) {
    if (topic.name != "EDIT") continue;
    Session s;
    s.keyboard.keys = {"x"};
    EXPECT_FALSE(ShowHelpTopic(s.v, topic));
    ASSERT_EQ(s.waits.size(), 1u);
    const std::string line = "the Screen Editor to edit the WIRDAT file.  The WIRDAT";
    // The offsets 3, 3 are those of the second text line in the table. With the window at 6, 9 it
    // is read from screen row 9, column 12, over its full 54 characters.
    EXPECT_EQ(s.waits[0].video.Text(topic.row + 3, topic.col + 3, static_cast<int>(line.size())), line);
    // Leaves the test once the topic is checked. Running out of the loop instead reaches the FAIL
    // below, so a renamed or dropped EDIT record cannot pass unnoticed.
    return;
  }
  FAIL() << "no EDIT topic";
}

// The result is how a caller tells leaving the help from going on, so a key wrongly taken for ESC
// would change where the user ends up. Any of the other keys closes the window too, without a
// tone.
TEST(ShowHelpTopic, OnlyTheEscCharacterReportsEsc) {
  const std::vector<std::pair<std::string, bool>> cases{
      {key::Esc, true},         {key::Enter, false}, {key::Space, false}, {key::Up, false}, {"?", false},
      {key::F1, false},         {"q", false},  // an extended key whose scan code happens to be 27 is no ESC
      {ExtendedKey(27), false},
  };
  // The first record, FILES, stands in for the rest here; the drawing test goes through them all,
  // though with an ordinary key.
  const HelpTopic& topic = AllHelpTopics().front();
  for (const auto& [k, esc] : cases) {
    // PrintToString escapes control characters, so a failure on ESC or ENTER names the key
    // readably.
    SCOPED_TRACE(testing::PrintToString(k));
    Session s;
    s.keyboard.keys = {k};
    EXPECT_EQ(ShowHelpTopic(s.v, topic), esc);
    EXPECT_EQ(s.v.windows.Count(), 0);
    EXPECT_TRUE(s.speaker.tones.empty());
  }
}

}  // namespace
}  // namespace velt
