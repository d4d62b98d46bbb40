// Quit: the termination window, both answers and the banner.
#include <gtest/gtest.h>

#include "golden_screens.h"
#include "harness/session.h"
#include "shell/quit.h"

namespace velt::test {
namespace {

// The window over the main screen, its shadow on the left and below, and
// the first slot of the bar naming Quit, highlighted, with Quit plain.
void ExpectQuitPrompt(const Session& s, const Snapshot& at) {
  EXPECT_EQ(at.windowCount, 2);
  EXPECT_SCREEN(at.video, {.area = {1, 1, 10, 80},
                           .text = R"(
┌───────────────────────── VELT v1.25 Wiring Staff ──────────────────────────┐
│     Quit          Display        Edit          Help          Quit          │
└────────────────────────────────────────────────────────────────────────────┘


                  ┌─────── Termination Requested ───────┐
                  │                                     │
                  │ Terminate and return to DOS?  (Y/N) │
                  └─────────────────────────────────────┘

)",
                           .attrs = R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
WWWWWHHHHHHHHHWWWWWkkyyyyyyyWWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWkkyyyyyyyWWWWWWW##
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW##
############################################################################....
................................................................................
..................RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR.......................
................##RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR.......................
................##RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR.......................
................##RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR.......................
................#######################################.........................
)",
                           .legend = kVeltLegend});
  EXPECT_EQ(s.HighTones(), 1);
}

TEST(Quit, AnyAnswerButYReturnsToTheBarWithOptionsSelected) {
  for (const std::string& answer :
       {std::string("N"), std::string("n"), key::Esc, key::Enter, key::F10, std::string(" "), key::Down}) {
    SCOPED_TRACE(testing::PrintToString(answer));
    Session s;
    // From Help by arrows, then Enter on Quit; then the answer and a Right.
    EXPECT_FALSE(s.Run({key::Left, key::Enter, answer, key::Right}));
    ASSERT_EQ(s.waits.size(), 5u);
    ExpectQuitPrompt(s, s.waits[2]);
    EXPECT_EQ(s.speaker.tones.back(), (std::pair{4000, 1}));
    // The main screen as it was before Quit, Options highlighted.
    EXPECT_EQ(s.waits[3].windowCount, 1);
    EXPECT_SCREEN(s.waits[3].video, {.text = kMainScreenText, .attrs = kMainScreenAttrs, .legend = kVeltLegend});
    EXPECT_EQ(s.v.MainSel, 2) << "Right after Quit goes to Display";
    EXPECT_SCREEN(s.video(), MainBarWith(2));
  }
}

// A cleared screen: blanks in light grey on black.
const AttrLegend kOnClearScreen{{'B', MakeAttr(15, 0)}, {' ', MakeAttr(7, 0)}};

// The banner alone on a cleared screen, the cursor below it in the
// command processor's colours.
void ExpectBannerScreen(const Video& v) {
  EXPECT_SCREEN(v, {.text = R"(
<< Normal Termination - VELT v1.25      All WIRDAT files left as written >>
























)",
                    .attrs = R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
























)",
                    .legend = kOnClearScreen});
  EXPECT_EQ(v.CursorRow(), 2);
  EXPECT_EQ(v.CursorCol(), 1);
  EXPECT_EQ(v.Foreground(), 7);
  EXPECT_EQ(v.Background(), 0);
}

TEST(Quit, YEndsWithTheBannerOnAClearedScreen) {
  for (const std::string& yes : {std::string("Y"), std::string("y")}) {
    SCOPED_TRACE(yes);
    Session s;
    EXPECT_TRUE(s.Run({"Q", yes}));
    ExpectQuitPrompt(s, s.waits[1]);
    EXPECT_EQ(s.v.windows.Count(), 0);
    ExpectBannerScreen(s.video());
  }
}

// Q at the notice of a terminal too small ends VELT from wherever it
// stood, as Y does but without the question: every window gone, the same
// banner, no tone.
TEST(Quit, EndingWithoutAskingLeavesTheBannerFromAnywhere) {
  const struct {
    const char* where;
    Inputs keys;
  } places[] = {
      {"the main bar", {}},
      {"the Options bar", {"O"}},
      {"Sort's choice bar", {"O", "S"}},
      {"the Quit question", {"Q"}},
      {"the pause after a sort, no window open", {"O", "S", "U", key::Enter}},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    Session s;
    EXPECT_FALSE(s.Run(p.keys));
    const std::size_t tones = s.speaker.tones.size();
    EndWithoutAsking(s.v);
    EXPECT_EQ(s.v.windows.Count(), 0);
    ExpectBannerScreen(s.video());
    EXPECT_EQ(s.speaker.tones.size(), tones);
  }
}

TEST(Quit, StackStaysBalancedOverManyVisits) {
  Session s;
  std::vector<std::string> script;
  for (int i = 0; i < 60; ++i) script.insert(script.end(), {"q", key::Esc});
  script.push_back("Q");
  s.Run(script);
  EXPECT_EQ(s.waits.back().windowCount, 2);
  EXPECT_EQ(s.HighTones(), 61);
}

}  // namespace
}  // namespace velt::test
