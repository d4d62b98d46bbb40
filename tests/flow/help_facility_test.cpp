// Whole sessions through the help facility: its entry from the main bar, the
// two topic menus, the topics and every way back to the main bar.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "golden_screens.h"
#include "harness/session.h"
#include "help/help_topics.h"

namespace velt {
namespace {

using test::AllAttr;
using test::Join;
using test::kBlankedWorkAreaAttrs;
using test::kBlankedWorkAreaText;
using test::kVeltLegend;
using test::Session;
using test::WithRow;
namespace key = test::key;

// The attributes that the item helpers below compare with. A plain item has two: one for its blank
// and hot letter, one for what follows. The header attribute is bright white on blue, the look of
// "OPTIONS" and a topic's header in row 4; it differs from the light grey on blue of the blanked
// work area, which is how erased labels can still be told from untouched cells.
constexpr int kHighlighted = MakeAttr(14, 5);
constexpr int kHotPlain = MakeAttr(11, 1);
constexpr int kRestPlain = MakeAttr(14, 1);
constexpr int kHeaderAttr = MakeAttr(15, 1);

// Item texts in menu order, so that item i of a menu is at index i - 1. They are padded to nine
// characters because the checks read nine cells and compare them whole: a leading blank, the hot
// letter in second place, then blanks up to the width. A shorter string here would not match a
// correct screen.
const std::vector<std::string> kTopicsItems{" Options ", " Display ", " Edit    ", " Help    ", " Quit    "};
const std::vector<std::string> kOptionsItems{" Files   ", " Sort    ", " Print   ", " Clone   ", " Auto-S  "};

// The nine cells are checked in two runs, because the look changes inside the item: at column 6
// the hot look covers columns 6 and 7, and the rest covers columns 8 to 14. Text alone would not
// tell a plain item from a highlighted one.
bool IsPlainItem(const Video& v, int row, int col, const std::string& text) {
  return v.Text(row, col, 9) == text && AllAttr(v, row, col, 1, 2, kHotPlain) &&
         AllAttr(v, row, col + 2, 1, 7, kRestPlain);
}

bool IsHighlightedItem(const Video& v, int row, int col, const std::string& text) {
  // A highlighted item has one attribute over its nine cells, so the hot letter does not stand out
  // there and a single run is enough.
  return v.Text(row, col, 9) == text && AllAttr(v, row, col, 1, 9, kHighlighted);
}

// 1 or 2 for the topic menu on the screen, 0 for neither.
int LevelShown(const Video& v) {
  // Told by the top left corner of the menu's frame, character 218, and the frame's colour. The
  // level 2 menu starts at row 5 and the level 1 menu at row 3, both at column 4. With level 1 on
  // the screen, row 5 of column 4 is a side of its frame and not a corner, so the first test does
  // not take it for level 2.
  if (v.CharAt(5, 4) == 218 && v.AttrAt(5, 4) == MakeAttr(11, 8)) return 2;
  if (v.CharAt(3, 4) == 218 && v.AttrAt(3, 4) == MakeAttr(15, 8)) return 1;
  return 0;
}

// The menu of `level` shows item `highlighted` highlighted and the others plain.
testing::AssertionResult MenuShows(const Video& v, int level, int highlighted) {
  const auto& texts = level == 1 ? kTopicsItems : kOptionsItems;
  // One row below the top frame: the level 1 menu has its corner in row 3 and the level 2 menu in
  // row 5.
  const int firstRow = level == 1 ? 4 : 6;
  // The level is checked first, so that a failure names the menu that is really there instead of
  // reporting a mismatch in the first item's text.
  if (LevelShown(v) != level) return testing::AssertionFailure() << "level shown " << LevelShown(v);
  for (int i = 1; i <= 5; ++i) {
    // Item 1 is on the first row: at level 2, item 5 is on row 6 + 5 - 1 = 10. Passing a
    // `highlighted` outside 1 to 5 would ask for five plain items.
    const int row = firstRow + i - 1;
    const bool ok =
        i == highlighted ? IsHighlightedItem(v, row, 6, texts[i - 1]) : IsPlainItem(v, row, 6, texts[i - 1]);
    // The message gives only the text read; when that text is right, the item failed on its
    // attributes.
    if (!ok) return testing::AssertionFailure() << "item " << i << " reads '" << v.Text(row, 6, 9) << "'";
  }
  return testing::AssertionSuccess();
}

const HelpTopic& TopicNamed(const std::string& name) {
  // A linear search by exact name, in capitals as the cases below write it.
  for (const HelpTopic& t : AllHelpTopics())
    if (t.name == name) return t;
  // There is no topic to return a reference to, so a misspelled name in a case throws, and
  // GoogleTest reports that as a failure of the test instead of letting it go on with a wrong
  // topic.
  throw std::invalid_argument(name);
}

bool ShowsTopic(const Video& v, const HelpTopic& t) {
  // The title is centred by whole-number division, as the window draws it. For the FILES window at
  // column 9, 58 wide, the middle is (18 + 58 - 1) / 2 = 37; a text of 29 characters starts at 37
  // - 14 = 23, where "HELP for FILES" begins on the golden screen below.
  const int titleCol = (2 * t.col + t.cols - 1) / 2 - static_cast<int>(t.title.size()) / 2;
  // A quick identity check: corner, title and first text line, which starts two rows below the
  // corner and three columns to its right. Later lines are not compared, and neither are colours;
  // the golden screens of FILES, HELP and PRINT cover those for their topics.
  return v.CharAt(t.row, t.col) == 218 && v.Text(t.row, titleCol, static_cast<int>(t.title.size())) == t.title &&
         v.Text(t.row + 2, t.col + 3, static_cast<int>(t.lines[0].text.size())) == t.lines[0].text;
}

// The keys open help from a fresh main bar and stop there; the test itself adds the ESC that
// leaves it.
struct EntryCase {
  const char* name;
  std::vector<std::string> keys;
};

// Checks that four different ways in give the same help screen, and that one ESC from it restores
// the main bar. "Enter on Help" needs three Rights, as the bar starts on Options, with Display and
// Edit between.
TEST(HelpFacility, OpensFromEachWayAndEscLeavesToTheMainBar) {
  const std::vector<EntryCase> cases{
      {"H", {"H"}},
      {"h", {"h"}},
      {"Enter on Help", {key::Right, key::Right, key::Right, key::Enter}},
      {"F1", {key::F1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(Join({c.keys, {key::Esc}}));
    // There is one snapshot for each key the script delivers, taken while waiting for it, and one
    // more for the wait that finds the script empty: the case's keys, the added ESC, and that last
    // wait. With the four keys of "Enter on Help" that makes 6. It must be an ASSERT, because the
    // next lines index into the snapshots.
    ASSERT_EQ(s.waits.size(), c.keys.size() + 2);
    // The snapshot at this index was taken at the wait that ESC answers, so help is still open:
    // the main window, the topic menu and the help facility window make three.
    EXPECT_EQ(s.waits[c.keys.size()].windowCount, 3);
    // The first slot of the bar names Help, the Help item itself is plain;
    // the topic menu, rows 3 to 9, columns 4 to 16, over the main window's
    // bottom frame; the help facility window with its shadow on the left and
    // below; the rest of the work area blank, row 25 and columns 79, 80
    // untouched.
    EXPECT_SCREEN(s.waits[c.keys.size()].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Help          Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  Options  │
   │  Display  │
   │  Edit     │   ┌──── Help Facility Invoked ─────┐
   │  Help     │   │                                │
   │  Quit     │   │ Select the desired HELP topic. │
   └───────────┘   │      Press ESC to abort.       │
                   │                                │
                   └────────────────────────────────┘













               Press F1 for HELP, ESC to abort sub-levels.
)",
                                                 .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWDDDDDDDDDDDDDWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbDDHHHHHHHHHDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDDDDDDDDDDDDb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbb##################################bbbbbbbbbbbbbbbbbbbbbbbbbbb..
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

    // From here on the state is the one after ESC: control is back in the main bar loop with the
    // two help windows gone. The highlight is on item 1 also when help was entered from item 4, so
    // the way in leaves no trace on the bar.
    EXPECT_EQ(s.last, Entry::MainBarLoop);
    EXPECT_EQ(s.v.windows.Count(), 1);
    EXPECT_EQ(s.v.MainSel, 1);
    // Rows 1 to 3 as the main screen drew them, the work area blank.
    EXPECT_SCREEN(s.video(), {.text = kBlankedWorkAreaText, .attrs = kBlankedWorkAreaAttrs, .legend = kVeltLegend});
    EXPECT_EQ(s.ShortTones(), 0);
  }
}

// The script of a case ends inside help, so the expected level and highlight are those of the
// final screen. `tones` counts the keys that the menu refused.
struct MenuCase {
  const char* name;
  std::vector<std::string> keys;  // after H
  int level;
  int highlighted;
  int tones;
};

// Item letters come before the arrow codes. In the PC's key codes, Up and Down carry the letters H
// and P, and the menus take the bare capitals the same way unless an item has that letter. So "P"
// is Down at level 1 but opens PRINT at level 2, and "H" is Up at level 2 but opens HELP at level
// 1. Lower case p and h have no such double meaning and sound a tone where no item uses them.
TEST(HelpFacility, TopicMenusMoveTheirHighlightAndToneUnusedKeys) {
  const std::vector<MenuCase> cases{
      {"entry", {}, 1, 1, 0},
      {"Down", {key::Down}, 1, 2, 0},
      {"Down wraps", {key::Down, key::Down, key::Down, key::Down, key::Down}, 1, 1, 0},
      {"Up wraps", {key::Up}, 1, 5, 0},
      {"Up twice", {key::Up, key::Up}, 1, 4, 0},
      {"capital P is Down", {"P"}, 1, 2, 0},
      {"lower p is no key", {"p"}, 1, 1, 1},
      {"unused keys", {key::Left, key::Right, key::Space, key::Home, "?", "x", key::F2}, 1, 1, 7},
      {"O", {"O"}, 2, 1, 0},
      {"o", {"o"}, 2, 1, 0},
      {"Enter on Options", {key::Enter}, 2, 1, 0},
      {"O with Quit highlighted", {key::Up, "O"}, 2, 1, 0},
      {"level 2 Down", {"O", key::Down}, 2, 2, 0},
      {"level 2 Down wraps", {"O", key::Down, key::Down, key::Down, key::Down, key::Down}, 2, 1, 0},
      {"level 2 Up wraps", {"O", key::Up}, 2, 5, 0},
      {"capital H is Up", {"O", "H"}, 2, 5, 0},
      {"F1 is H, so Up", {"O", key::Down, key::F1}, 2, 1, 0},
      {"lower h is no key", {"O", "h"}, 2, 1, 1},
      {"level 2 unused keys", {"O", key::Left, key::Right, key::Space, key::Home, key::F10, "?", "O", "D"}, 2, 1, 8},
      {"ESC at level 2", {"O", key::Down, key::Down, key::Esc}, 1, 1, 0},
      {"ESC at level 2 after Quit", {key::Up, "O", key::Esc}, 1, 1, 0},
      {"back and forth", {"O", key::Esc, key::Down}, 1, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // No ESC is added: the run stops when the menu asks for a key beyond the script, which leaves
    // help open for the checks below.
    s.Run(Join({{"H"}, c.keys}));
    EXPECT_EQ(s.last, Entry::HelpFacility);
    EXPECT_EQ(s.v.windows.Count(), 3);
    EXPECT_TRUE(MenuShows(s.video(), c.level, c.highlighted));
    EXPECT_EQ(s.ShortTones(), c.tones);
    // The total equals the number of short tones, so nothing else was sounded, neither for moving
    // the highlight nor for changing level.
    EXPECT_EQ(static_cast<int>(s.speaker.tones.size()), c.tones);
    // While the level 2 menu is up, row 4 carries "OPTIONS" in columns 7 to 13, above the menu's
    // top frame in row 5.
    if (c.level == 2) {
      EXPECT_EQ(s.video().Text(4, 7, 7), "OPTIONS");
      EXPECT_TRUE(AllAttr(s.video(), 4, 7, 1, 7, kHeaderAttr));
    }
  }
}

// The leaving keys are varied on purpose and include Up, Down and Enter: a key that dismisses a
// topic must not act on the menu as well. QUIT left by Down must come back with item 5
// highlighted; if the menu also took the key, the highlight would wrap to item 1.
struct TopicCase {
  const char* name;
  std::vector<std::string> keys;  // after H, the last one shows the topic
  std::string topic;
  std::string leaveKey;
  int level;  // the menu that comes back, with the topic's item highlighted
  int item;
};

// Covers both ways to open a topic, by letter and by Enter on the highlighted item. A letter moves
// the highlight to its item first: after Up the highlight is on 5, and "D" brings it to 2, where
// it must still be when the topic is gone.
TEST(HelpFacility, TopicsReturnToTheirMenuWithTheirItemHighlighted) {
  const std::vector<TopicCase> cases{
      {"D", {"D"}, "DISPLAY", "x", 1, 2},
      {"e", {"e"}, "EDIT", key::Enter, 1, 3},
      {"H at level 1", {"H"}, "HELP", key::Space, 1, 4},
      {"F1 at level 1", {key::F1}, "HELP", "?", 1, 4},
      {"q", {"q"}, "QUIT", key::Up, 1, 5},
      {"F10 at level 1", {key::F10}, "QUIT", key::Down, 1, 5},
      {"Enter after Down", {key::Down, key::Enter}, "DISPLAY", "x", 1, 2},
      {"hot letter moves the highlight", {key::Up, "D"}, "DISPLAY", "x", 1, 2},
      {"Enter again after a topic", {"Q", "x", key::Enter}, "QUIT", "x", 1, 5},
      {"F", {"O", "F"}, "FILES", "x", 2, 1},
      {"s", {"O", "s"}, "SORT", key::Enter, 2, 2},
      {"P at level 2", {"O", "P"}, "PRINT", key::Space, 2, 3},
      {"c", {"O", "c"}, "CLONE", key::Right, 2, 4},
      {"a", {"O", "a"}, "AUTO-S", "?", 2, 5},
      {"Enter after Up", {"O", key::Up, key::Enter}, "AUTO-S", "x", 2, 5},
      {"Enter after Down", {"O", key::Down, key::Down, key::Down, key::Enter}, "CLONE", "x", 2, 4},
      {"Enter again after a level 2 topic", {"O", "C", "x", key::Enter}, "CLONE", "x", 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Looked up before the session runs, so that a wrong name in the table fails at once.
    const HelpTopic& topic = TopicNamed(c.topic);
    Session s;
    s.Run(Join({{"H"}, c.keys, {c.leaveKey}}));
    // The index below subtracts 2 from an unsigned size, which would wrap to a huge number with
    // fewer than two snapshots.
    ASSERT_GE(s.waits.size(), 2u);
    // The last snapshot is the wait after the topic was left; the one before it was taken while
    // the topic waited for its leaving key. Counting from the end works for scripts of different
    // lengths, and for those that show a topic twice it picks the second showing.
    const test::Snapshot& shown = s.waits[s.waits.size() - 2];
    // The topic's window is the fourth, on top of the main window, the topic menu and the help
    // facility window.
    EXPECT_EQ(shown.windowCount, 4);
    EXPECT_TRUE(ShowsTopic(shown.video, topic));
    // Topics with an empty header leave row 4 alone. For the others, the 16 cells from column 7
    // are "OPTIONS", a blank, and an 8-cell field from column 15. "= FILES" has 7 characters and
    // so gets one blank. A header longer than 8 would make the unsigned padding count wrap and the
    // string constructor throw.
    if (!topic.header.empty()) {
      EXPECT_EQ(shown.video.Text(4, 7, 16),
                "OPTIONS " + std::string(topic.header) + std::string(8 - topic.header.size(), ' '));
    }
    EXPECT_EQ(s.last, Entry::HelpFacility);
    EXPECT_EQ(s.v.windows.Count(), 3);
    EXPECT_TRUE(MenuShows(s.video(), c.level, c.item));
    // Back at the level 2 menu, "OPTIONS" stays and the eight header cells after it are blank
    // again, so no header is left over for the next topic.
    if (c.level == 2) {
      EXPECT_EQ(s.video().Text(4, 7, 16), "OPTIONS         ");
    }
    EXPECT_EQ(s.ShortTones(), 0);
  }
}

// Row 4 of the blanked work area after help: untouched, or with the blanks
// that erased "OPTIONS" and a topic's header in bright white on blue.
constexpr std::string_view kRow4Blank =
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..";
// Columns 7 to 13 are the seven cells of "OPTIONS", erased when level 2 was left without a topic
// having been shown.
constexpr std::string_view kRow4OptionsErased =
    "bbbbbbWWWWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..";
// As above, with the eight cells of a topic's header, columns 15 to 22. Column 14, the gap between
// the two labels, was not written and keeps the work area's colour.
constexpr std::string_view kRow4HeaderErased =
    "bbbbbbWWWWWWWbWWWWWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..";

// In the cases below, `reopenOptions` turns to 0 where the visit had an ESC at the level 2 menu
// itself. ESC inside a level 2 topic leaves help directly and keeps the 1.
struct ExitCase {
  const char* name;
  std::vector<std::string> keys;  // after H
  int reopenOptions;              // as it is after help, having been 1 before
  std::string_view row4;          // the attributes of row 4 after help
};

// ESC in a topic ends help from either level, while ESC at the level 2 menu goes back to level 1
// and takes another ESC to leave. The long visit mixes both: its level 2 ESC clears the flag, and
// the PRINT topic that it ends in leaves the erased header in row 4.
TEST(HelpFacility, EveryWayOutLeavesOnlyTheMainWindow) {
  const std::vector<ExitCase> cases{
      {"ESC at level 1", {key::Esc}, 1, kRow4Blank},
      {"ESC in a level 1 topic", {"D", key::Esc}, 1, kRow4Blank},
      {"ESC in a level 2 topic", {"O", "F", key::Esc}, 1, kRow4HeaderErased},
      {"ESC in AUTO-S", {"O", "A", key::Esc}, 1, kRow4HeaderErased},
      {"ESC at level 2, then at level 1", {"O", key::Esc, key::Esc}, 0, kRow4OptionsErased},
      {"ESC at level 2, then in a topic", {"O", key::Esc, "E", key::Esc}, 0, kRow4OptionsErased},
      {"a long visit", {"O", "F", "x", "S", "x", key::Esc, "Q", "x", "O", "P", key::Esc}, 0, kRow4HeaderErased},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // Set before the run, so that the cases can tell a flag that help cleared from one that it
    // left as it was.
    s.v.ReopenOptions = 1;
    s.Run(Join({{"H"}, c.keys}));
    EXPECT_EQ(s.last, Entry::MainBarLoop);
    EXPECT_EQ(s.v.windows.Count(), 1);
    EXPECT_EQ(s.v.MainSel, 1);
    EXPECT_EQ(s.v.ReopenOptions, c.reopenOptions);
    // "OPTIONS" and the topic headers are gone; only blanks on blue remain.
    EXPECT_SCREEN(
        s.video(),
        {.text = kBlankedWorkAreaText, .attrs = WithRow(kBlankedWorkAreaAttrs, 4, c.row4), .legend = kVeltLegend});
  }
}

// The level and highlight must not carry over to the next visit. The first visits end in three
// different states: at level 1 on item 3, in the FILES topic at level 2, and at level 1 after item
// 5 of level 2. The second "H" then opens help afresh and the script ends there.
TEST(HelpFacility, EveryVisitStartsAtLevelOneItemOne) {
  for (const auto& visit : {std::vector<std::string>{key::Down, key::Down, key::Esc},
                            std::vector<std::string>{"O", key::Down, "F", key::Esc},
                            std::vector<std::string>{"O", key::Up, key::Esc, key::Esc}}) {
    Session s;
    s.Run(Join({{"H"}, visit, {"H"}}));
    EXPECT_EQ(s.v.windows.Count(), 3);
    EXPECT_TRUE(MenuShows(s.video(), 1, 1));
  }
}

// Row 4 reads as one label: "OPTIONS", a blank, "= FILES".
TEST(HelpFacility, FilesTopicOnTheScreen) {
  // The snapshot with index 3 is the wait that the closing ESC answers, with the topic on the
  // screen. The level 2 menu starts at row 5, so the main window's bottom frame is whole again in
  // row 3. The topic's shadow lies two columns to the left and one row below, and blanks the text
  // under it, which cuts the menu's bottom frame short.
  Session s;
  s.Run({"H", "O", "F", key::Esc});
  EXPECT_SCREEN(s.waits[3].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Help          Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘
      OPTIONS = FILES
   ┌───────────┐
   │  Files    │   ┌──── Help Facility Invoked ─────┐
   │  Sort     │   │                                │
   │  Pr┌──────────── HELP for FILES Option Invoked ─────────────┐
   │    │                                                        │
   │    │  The FILES command invokes a SHELL to DOS level. Next  │
   └──  │  a utility  is used to  perform a directory  sort and  │
        │  then DIR is used to display all of the WIRDAT files.  │
        │  The directory  display is preserved  and the program  │
        │  prompts to  continue.   You are then returned to the  │
        │  main command menu.                                    │
        │                                                        │
        └─ Press any key to continue or ESC to abort.────────────┘







               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbWWWWWWWbWWWWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbdddddddddddddbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddHHHHHHHHHddbbbGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddkkyyyyyyyddb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddkkyttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbddk##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbddk##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbddd##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbbbbb..
bbbbbb##########################################################bbbbbbbbbbbbbb..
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

// No header for the topics of level 1: row 4 right of the menu's item keeps
// the menu's frame and the blank work area.
TEST(HelpFacility, HelpTopicOnTheScreen) {
  // The first "H" opens help from the bar and the second picks the HELP topic, so index 2 is the
  // wait inside the topic. The highlight has moved from Options to Help, row 7, before the topic
  // is drawn.
  Session s;
  s.Run({"H", "H", key::Esc});
  EXPECT_SCREEN(s.waits[2].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Help          Display        Edit          Help          Quit          │
└──┌───────────┐─────────────────────────────────────────────────────────────┘
   │  Options  │
   │  Display  │
   │  Edit     │   ┌──── Help Facility Invoked ─────┐
   │  Help     │   │                                │
   │  Quit     │   │ S┌────── HELP for HELP Facility Invoked ───────┐
   └───────────┘   │  │                                             │
                   │  │  While within the VELT shell,  F1 may be    │
                   └  │  pressed at any prompt. This will invoke    │
                      │  the HELP facility.   After displaying a    │
                      │  window you can return to the  HELP menu    │
                      │  by pressing ENTER or return to the main    │
                      │  menu by pressing the ESC key.              │
                      │                                             │
                      └─ Press any key to continue or ESC to abort.─┘







               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWDDDDDDDDDDDDDWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDbbbGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDHHHHHHHHHDDb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbDDkkyyyyyyyDDb##GGGtttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbDDDDDDDDDDDDDb##G##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbb##G##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbb##G##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbb#####tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbb###############################################bbbbbbbbbbb..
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

// The whole text of the topic is compared here: the blank row before "Note:" and the deeper indent
// of the lines after it are out of reach of the first-line check in ShowsTopic. PRINT is item 3,
// so its highlight is in row 8; just three of its nine cells, columns 6 to 8, show beside the
// topic, which starts at column 9.
TEST(HelpFacility, PrintTopicKeepsItsGapAndIndents) {
  Session s;
  s.Run({"H", "O", "P", key::Esc});
  EXPECT_SCREEN(s.waits[3].video, {.text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Help          Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘
      OPTIONS = PRINT
   ┌───────────┐
   │  Files    │   ┌──── Help Facility Invoked ─────┐
   │  Sort     │   │                                │
   │  Pr┌────────────── HELP for PRINT Option Invoked ──────────────┐
   │    │                                                           │
   │    │  The PRINT  command displays a sub-menu which allows you  │
   └──  │  to select any of the  WIRDAT files to be printed. After  │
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



               Press F1 for HELP, ESC to abort sub-levels.
)",
                                   .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
bbbbbbWWWWWWWbWWWWWWWbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbdddddddddddddbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddkkyyyyyyyddbbbGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddkkyyyyyyyddb##GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbddHHHtttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbddk##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbddk##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbddd##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb##tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttbbbbbbbbb..
bbbbbb#############################################################bbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..
...............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB......................
)",
                                   .legend = kVeltLegend});
}

// Cells that differ between two screens, as (row, col).
std::vector<std::pair<int, int>> Differences(const Video& a, const Video& b) {
  std::vector<std::pair<int, int>> out;
  // Rows and columns count from 1, as on the screen. Whole cells are compared, so a change of
  // colour under the same character counts as a difference too. Identical screens give an empty
  // list.
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (a.At(r, c) != b.At(r, c)) out.emplace_back(r, c);
  return out;
}

TEST(HelpFacility, RemovingATopicRestoresExactlyWhatItCovered) {
  {
    // Edit is highlighted by two Downs before Enter, and a level 1 topic writes no header, so
    // there is nothing that may change: the screen waiting for Enter, index 3, must equal the one
    // after "x", index 5. Index 4 is the topic itself.
    SCOPED_TRACE("EDIT by Enter");
    Session s;
    s.Run({"H", key::Down, key::Down, key::Enter, "x"});
    ASSERT_EQ(s.waits.size(), 6u);
    EXPECT_TRUE(Differences(s.waits[3].video, s.waits[5].video).empty());
  }
  // "F" opens the item that is highlighted already, while "A" moves the highlight from item 1 to
  // item 5. Index 2 is the level 2 menu before the letter, and index 4 the same menu after the
  // topic has gone.
  for (const char* letter : {"F", "A"}) {
    SCOPED_TRACE(letter);
    Session s;
    const std::vector<std::string> keys{"H", "O", letter, "x"};
    s.Run(keys);
    ASSERT_EQ(s.waits.size(), 5u);
    // The redraw of the menu changes nothing when the item was highlighted
    // already (F); otherwise only the two items differ.  The erased header
    // leaves blanks on blue in bright white instead of light grey.
    for (const auto& [r, c] : Differences(s.waits[2].video, s.waits[4].video)) {
      // Items 1 and 5 of the level 2 menu are in rows 6 and 10, nine cells wide from column 6.
      const bool menuItem = c >= 6 && c <= 14 && (r == 6 || r == 10);
      const bool header = r == 4 && c >= 15 && c <= 22;
      EXPECT_TRUE(menuItem || header) << r << "," << c;
      // A changed header cell must hold a blank in the header's own colour, so neither a leftover
      // character nor some third colour would pass.
      if (header) {
        EXPECT_EQ(s.waits[4].video.At(r, c), MakeCell(' ', kHeaderAttr));
      }
    }
    // One side is made a std::string so that the letters are compared by content; two plain
    // pointers would compare addresses.
    EXPECT_TRUE(MenuShows(s.waits[4].video, 2, letter == std::string("F") ? 1 : 5));
  }
}

}  // namespace
}  // namespace velt
