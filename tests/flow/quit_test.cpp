// Quit: the termination window, both answers and the banner.
#include <gtest/gtest.h>

#include "harness/session.h"
#include "shell/quit.h"

namespace velt::test {
namespace {

constexpr int kWhiteOnRed = 15 + 16 * 4;
constexpr int kHighlight = 14 + 16 * 5;

void ExpectQuitPrompt(const Session& s, const Snapshot& at) {
  const Video& v = at.video;
  EXPECT_EQ(at.windowCount, 2);
  EXPECT_EQ(v.CharAt(6, 19), 218);
  EXPECT_EQ(v.CharAt(9, 57), 217);
  EXPECT_EQ(v.Text(6, 27, 23), " Termination Requested ");
  EXPECT_EQ(v.Text(8, 21, 35), "Terminate and return to DOS?  (Y/N)");
  EXPECT_TRUE(AllAttr(v, 6, 19, 4, 39, kWhiteOnRed));
  EXPECT_TRUE(AllAttr(v, 7, 17, 3, 2, 0));   // shadow on the left
  EXPECT_TRUE(AllAttr(v, 10, 17, 1, 39, 0));  // and below
  EXPECT_EQ(v.Text(2, 6, 9), " Quit    ");
  EXPECT_TRUE(AllAttr(v, 2, 6, 1, 9, kHighlight));
  EXPECT_EQ(v.AttrAt(2, 63), 11 + 16);  // the Quit item plain
  EXPECT_EQ(v.AttrAt(2, 65), 14 + 16);
  EXPECT_EQ(s.HighTones(), 1);
}

TEST(Quit, AnyAnswerButYReturnsToTheBarWithOptionsSelected) {
  for (const std::string& answer : {std::string("N"), std::string("n"), key::Esc, key::Enter, key::F10,
                                    std::string(" "), key::Down}) {
    Session s;
    // From Help by arrows, then Enter on Quit; then the answer and a Right.
    EXPECT_FALSE(s.Run({key::Left, key::Enter, answer, key::Right}));
    ASSERT_EQ(s.waits.size(), 5u);
    ExpectQuitPrompt(s, s.waits[2]);
    EXPECT_EQ(s.speaker.tones.back(), (std::pair{4000, 1}));
    const Video& back = s.waits[3].video;
    EXPECT_EQ(s.waits[3].windowCount, 1);
    EXPECT_EQ(back.Text(2, 6, 9), " Options ");
    EXPECT_TRUE(AllAttr(back, 2, 6, 1, 9, kHighlight));
    // Apart from the bar row, the screen is as before Quit.
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(back.RowText(r), s.waits[0].video.RowText(r)) << r;
    EXPECT_EQ(s.v.MainSel, 2) << "Right after Quit goes to Display";
    EXPECT_TRUE(AllAttr(s.video(), 2, 20, 1, 9, kHighlight));
  }
}

TEST(Quit, YEndsWithTheBannerOnAClearedScreen) {
  for (const std::string& yes : {std::string("Y"), std::string("y")}) {
    Session s;
    EXPECT_TRUE(s.Run({"Q", yes}));
    ExpectQuitPrompt(s, s.waits[1]);
    const Video& v = s.video();
    EXPECT_EQ(s.v.windows.Count(), 0);
    EXPECT_EQ(v.Text(1, 1, 75), std::string(kTerminationBanner));
    EXPECT_EQ(kTerminationBanner.substr(0, 34), "<< Normal Termination - VELT v1.25");
    EXPECT_EQ(kTerminationBanner.substr(34, 6), "      ");
    EXPECT_EQ(kTerminationBanner.substr(72), " >>");
    EXPECT_TRUE(AllAttr(v, 1, 1, 1, 75, 15));
    EXPECT_TRUE(AllAttr(v, 1, 76, 1, 5, 7));
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(v.RowText(r), std::string(80, ' ')) << r;
    EXPECT_TRUE(AllAttr(v, 2, 1, 24, 80, 7));
    EXPECT_EQ(v.CursorRow(), 2);
    EXPECT_EQ(v.CursorCol(), 1);
    EXPECT_EQ(v.Foreground(), 7);
    EXPECT_EQ(v.Background(), 0);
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
