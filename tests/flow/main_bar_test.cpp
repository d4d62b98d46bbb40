// The main command bar: movement, hot letters, Enter, the tone, pull-down mode.
#include <gtest/gtest.h>

#include <vector>

#include "golden_screens.h"
#include "harness/session.h"
#include "menu/keyboard_input.h"
#include "shell/main_bar.h"

namespace velt::test {
namespace {

// Each case runs in a fresh Session: from - 1 Right arrows carry the highlight from item 1 to the
// start, then the key under test makes one more move. For from = 5 and Right, four arrows reach
// Quit and the fifth wraps to item 1.
TEST(MainBar, MovementTableWithWrapAround) {
  struct Case {
    int from;
    std::string key;
    int to;
  };
  std::vector<Case> cases;
  // Both tables are indexed by the 1-based selection, so element 0 is only filler; right[5] = 1
  // and left[1] = 5 are the wraps.
  const int right[] = {0, 2, 3, 4, 5, 1};
  const int left[] = {0, 5, 1, 2, 3, 4};
  for (int from = 1; from <= 5; ++from) {
    // Capital M has code 77 and capital K code 75, the codes the Right and Left arrows carry, so
    // each letter must move like its arrow.
    for (const std::string& k : {key::Right, key::Space, std::string("M")}) cases.push_back({from, k, right[from]});
    for (const std::string& k : {key::Left, std::string("K")}) cases.push_back({from, k, left[from]});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " key code " + std::to_string(int(c.key.back())));
    Session s;
    auto script = Repeat(key::Right, c.from - 1);
    script.push_back(c.key);
    // False means the script ran out with the program still waiting at a key.
    EXPECT_FALSE(s.Run(script));
    EXPECT_EQ(s.v.MainSel, c.to);
    EXPECT_SCREEN(s.video(), MainBarWith(c.to));
    EXPECT_EQ(s.v.windows.Count(), 1);
    EXPECT_EQ(s.last, Entry::MainBarLoop);
    EXPECT_TRUE(s.speaker.tones.empty());
  }
}

TEST(MainBar, UnusedKeysSoundTheShortToneAndChangeNothing) {
  // Lower-case k and m have other codes than the arrows, so they must not move the highlight. Up
  // shares code 72 with "H" yet must not open help, so the code alone cannot decide.
  for (const std::string& k : {key::Esc, key::Up, key::Down, std::string("k"), std::string("m"), std::string("x"),
                               std::string("?"), key::Home, key::PgDn, key::F2, std::string("\x03")}) {
    Session s;
    s.Run({key::Right, k});
    EXPECT_EQ(s.ShortTones(), 1) << int(k.back());
    EXPECT_EQ(s.speaker.tones.size(), 1u);
    EXPECT_EQ(s.v.MainSel, 2);
    // waits[0] is the wait before any key and waits[1] the one after Right, so this compares the
    // screens just before and just after the unused key.
    EXPECT_EQ(s.waits.back().video.Cells(), s.waits[1].video.Cells()) << int(k.back());
  }
}

// A hot letter redraws the bar plain, highlights its own item and starts its
// command; F1 and F10 arrive as H and Q through the soft keys.
TEST(MainBar, HotLettersAndSoftKeysStartTheirCommands) {
  struct Case {
    std::string key;
    int item;
    Entry command;
    // Differs from item only for Quit: its letter highlights item 5 but leaves MainSel at 1.
    int mainSel;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"O", 1, Entry::OptionsBar, 1},    {"o", 1, Entry::OptionsBar, 1},
      {"D", 2, Entry::DisplayCommand, 2}, {"d", 2, Entry::DisplayCommand, 2},
      {"E", 3, Entry::EditCommand, 3},   {"e", 3, Entry::EditCommand, 3},
      {"H", 4, Entry::HelpFacility, 4},  {"h", 4, Entry::HelpFacility, 4},
      {key::F1, 4, Entry::HelpFacility, 4},
      {"Q", 5, Entry::QuitCommand, 1},   {"q", 5, Entry::QuitCommand, 1},
      {key::F10, 5, Entry::QuitCommand, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    Session s;
    s.Run({key::Right, key::Right});  // Edit highlighted, waiting in the loop
    s.keyboard.keys = {c.key};
    // WaitKey takes the key in and MainBarKey then acts on it, the two steps being called
    // separately here.
    WaitKey(s.v);
    EXPECT_EQ(MainBarKey(s.v), c.command);
    EXPECT_EQ(s.v.MainSel, c.mainSel);
    EXPECT_SCREEN(s.video(), MainBarWith(c.item));
    EXPECT_TRUE(s.speaker.tones.empty());
  }
}

TEST(MainBar, SoftKeysAreAssignedBeforeEveryKey) {
  Session s;
  s.Run({});
  // The index is the function key's number, so 1 and 10 stand for F1 and F10.
  s.v.softKeys[1] = "?";  // as a command would leave it
  s.v.softKeys[10] = "";
  s.keyboard.keys = {key::F1};
  EXPECT_EQ(MainBarLoop(s.v), Entry::HelpFacility);
  EXPECT_EQ(s.v.LastKey, "H");
  EXPECT_EQ(s.v.KeyCode, 72);  // the code of "H", the same as the Up arrow
  s.keyboard.keys = {key::F10};
  EXPECT_EQ(MainBarLoop(s.v), Entry::QuitCommand);
}

TEST(MainBar, EnterStartsTheSelectedItemWithTheBarUnchanged) {
  const Entry commands[] = {Entry::OptionsBar, Entry::DisplayCommand, Entry::EditCommand, Entry::HelpFacility,
                            Entry::QuitCommand};
  for (int sel = 1; sel <= 5; ++sel) {
    Session s;
    s.Run(Repeat(key::Right, sel - 1));
    const auto before = s.video().Cells();
    s.keyboard.keys = {key::Enter};
    EXPECT_EQ(MainBarLoop(s.v), commands[sel - 1]) << sel;
    EXPECT_EQ(s.video().Cells(), before) << sel;
    // Enter on Quit keeps MainSel at 5, unlike the letter Q, which leaves it at 1.
    EXPECT_EQ(s.v.MainSel, sel);
  }
}

// Two things must hold for the menu to open by itself: ReopenOptions is set and the move ends on
// item 1. From 2, Left gives 1 and opens it; from 4, Right gives 5 and stays in the loop.
TEST(MainBar, PullDownModeOpensOptionsWhenAnArrowLandsOnIt) {
  struct Case {
    int reopen;
    int from;
    std::string key;
    Entry next;
  };
  const std::vector<Case> cases{
      {1, 2, key::Left, Entry::OptionsBar},   {1, 5, key::Right, Entry::OptionsBar},
      {1, 5, key::Space, Entry::OptionsBar},  {1, 2, "K", Entry::OptionsBar},
      {0, 2, key::Left, Entry::MainBarLoop},  {0, 5, key::Right, Entry::MainBarLoop},
      {1, 1, key::Right, Entry::MainBarLoop},  // moving onto Display opens nothing
      {1, 4, key::Right, Entry::MainBarLoop},
  };
  for (const Case& c : cases) {
    Session s;
    s.Run(Repeat(key::Right, c.from - 1));
    s.v.ReopenOptions = c.reopen;
    s.keyboard.keys = {c.key};
    EXPECT_EQ(MainBarLoop(s.v), c.next) << c.reopen << " " << c.from;
    // The bar reads the flag without clearing it, so pull-down mode outlasts the move.
    EXPECT_EQ(s.v.ReopenOptions, c.reopen);
  }
}

// The Options command bar hands Left and Right back with the key pending.
TEST(MainBar, MainBarKeyHandlesAPendingArrow) {
  for (auto [code, to] : std::vector<std::pair<int, int>>{{75, 5}, {77, 2}}) {
    SCOPED_TRACE(code);
    Session s;
    s.Run({});
    // The mode is on, but neither move ends on item 1 (75 wraps from 1 to 5, 77 goes to 2), so the
    // loop is still the next entry.
    s.v.ReopenOptions = 1;
    // An arrow is two bytes, a zero and then its code; the zero is built by count because a plain
    // literal would end at it.
    s.v.LastKey = std::string(1, '\0') + static_cast<char>(code);
    s.v.KeyCode = code;
    EXPECT_EQ(MainBarKey(s.v), Entry::MainBarLoop);
    EXPECT_EQ(s.v.MainSel, to);
    EXPECT_SCREEN(s.video(), MainBarWith(to));
  }
}

}  // namespace
}  // namespace velt::test
