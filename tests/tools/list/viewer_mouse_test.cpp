// The mouse and pastes in the viewer: the wheel scrolls three lines, a
// click does nothing, and a paste is dropped with one short tone wherever
// the viewer waits, so that pasted text never acts as keys.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

class ViewerMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    files = {folder.Write("A", NumberedLines("A", 50)), folder.Write("B", NumberedLines("B", 5))};
  }
  static std::string Top(const Video& screen) { return screen.Text(kFirstTextRow, 1, 12); }

  TempFolder folder;
  std::vector<std::string> files;
};

const Input kWheelDown = Mouse(MouseButton::WheelDown, 12, 40);
const Input kWheelUp = Mouse(MouseButton::WheelUp, 12, 40);

// As far as the lines go and never into another file, without a tone.
TEST_F(ViewerMouse, TheWheelScrollsThreeLines) {
  struct Case {
    const char* name;
    Inputs script;
    std::string top;
    std::size_t file;
  };
  const std::vector<Case> cases{
      {"down", {kWheelDown}, "A line 4    ", 0},
      {"down twice", {kWheelDown, kWheelDown}, "A line 7    ", 0},
      {"down and up", {kWheelDown, kWheelUp}, "A line 1    ", 0},
      {"up at the top", {kWheelUp}, "A line 1    ", 0},
      {"up from the second line", {key::Down, kWheelUp}, "A line 1    ", 0},
      {"down on the last page", {key::End, kWheelDown}, "A line 28   ", 0},
      {"down to the last page", {key::End, key::Up, key::Up, kWheelDown}, "A line 28   ", 0},
      {"up from the last page", {key::End, kWheelUp}, "A line 25   ", 0},
      {"a file of one page", {key::PgDn, key::PgDn, key::PgDn, kWheelDown}, "B line 1    ", 1},
      {"wherever the pointer is",
       {Mouse(MouseButton::WheelDown, 1, 1), Mouse(MouseButton::WheelDown, 99, 200)},
       "A line 7    ",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListRun run;
    ASSERT_FALSE(run.Run(files, c.script));
    EXPECT_EQ(Top(run.waits.back()), c.top);
    EXPECT_EQ(run.viewer->FileNumber(), c.file);
    EXPECT_EQ(run.ShortTones(), 0);
  }
}

// Each is followed by PgDn, which still acts as without the mouse.
TEST_F(ViewerMouse, AClickDoesNothing) {
  ListRun keyed;
  ASSERT_FALSE(keyed.Run(files, {key::PgDn}));
  for (const Input& click : {Click(5, 5), RightClick(5, 5), Mouse(MouseButton::Middle, 5, 5),
                             Mouse(MouseButton::Left, 5, 5, false), Click(30, 90)}) {
    ListRun run;
    ASSERT_FALSE(run.Run(files, {click, key::PgDn}));
    EXPECT_EQ(run.waits[1].Cells(), run.waits[0].Cells());
    EXPECT_EQ(run.waits.back().Cells(), keyed.waits.back().Cells());
    EXPECT_TRUE(run.speaker.tones.empty());
  }
}

// The pastes hold keys that would leave, page, find and answer; after one,
// the wait goes on and the next key acts as it does without it.
TEST_F(ViewerMouse, APasteIsDroppedWithOneShortToneWhereverTheViewerWaits) {
  struct Place {
    const char* name;
    Script keys;   // to the wait
    Script after;  // a key that then acts
  };
  const std::vector<Place> places{
      {"the text", {}, {key::PgDn}},
      {"the help window", {key::F1}, {key::PgDn}},
      {"the find prompt", {"F"}, {"7", key::Enter}},
  };
  for (const std::string& text : {std::string("x"), std::string("\x1b"), std::string("F9\r\n\x1b[6~x")}) {
    for (const Place& p : places) {
      SCOPED_TRACE(std::string(p.name) + ", a paste of " + ::testing::PrintToString(text));
      ListRun keyed;
      ASSERT_FALSE(keyed.Run(files, Join({p.keys, p.after})));
      ListRun pasted;
      ASSERT_FALSE(pasted.Run(files, Inputs(p.keys) + Inputs{Paste(text)} + Inputs(p.after)));
      EXPECT_EQ(pasted.ShortTones(), keyed.ShortTones() + 1);
      EXPECT_EQ(pasted.speaker.tones.size(), keyed.speaker.tones.size() + 1);
      EXPECT_EQ(pasted.waits.back().Cells(), keyed.waits.back().Cells());
      EXPECT_EQ(pasted.viewer->TopStart(), keyed.viewer->TopStart());
    }
  }
}

}  // namespace
}  // namespace velt::list::test
