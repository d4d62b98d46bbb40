// The mouse and pastes at VELT's key waits: a left click on a bar item is
// the highlight moved there and Enter; a left click inside a window that
// waits for any key is a plain key; a right click is ESC; everything else
// the mouse does is ignored without a tone, and a paste is dropped with one
// short tone, so that pasted text never acts as keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/golden_screen.h"
#include "harness/session.h"

namespace velt::test {
namespace {

// A bar as the screen shows it.
struct Bar {
  const char* name;
  Script keys;                             // from the start to the bar's wait, its first item highlighted
  std::vector<std::pair<int, int>> items;  // the row and column of each item's first cell
  int width;                               // of every item
  std::string next;                        // the key that moves the highlight on by one
};

std::vector<std::pair<int, int>> Column(int firstRow, int count) {
  std::vector<std::pair<int, int>> items;
  for (int k = 0; k < count; ++k) items.emplace_back(firstRow + k, 6);
  return items;
}

const std::vector<Bar>& Bars() {
  static const std::vector<Bar> bars{
      {"main bar", {}, {{2, 6}, {2, 20}, {2, 35}, {2, 49}, {2, 63}}, 9, key::Right},
      {"Options bar", {"O"}, Column(4, 6), 7, key::Down},
      {"Sort's choice bar", {"O", "S"}, Column(4, 6), 9, key::Down},
      {"Clone's choice bar", {"O", "C"}, Column(4, 6), 9, key::Down},
      {"help topic menu", {"H"}, Column(4, 5), 9, key::Down},
      {"help Options topic menu", {"H", "O"}, Column(6, 5), 9, key::Down},
  };
  return bars;
}

// A window that waits for any key, and the key wait of the Quit question.
struct Prompt {
  const char* name;
  Script keys;  // from the start to the wait
};

const std::vector<Prompt>& AnyKeyWindows() {
  static const std::vector<Prompt> prompts{
      {"Display's window", {"D"}},
      {"Edit's window", {"E"}},
      {"Files' window", {"O", "F"}},
      {"Auto-Sort's window", {"O", "A"}},
      {"a member confirmation", {"O", "S", "N"}},
      {"a help topic", {"H", "D"}},
      {"an Options help topic", {"H", "O", "P"}},
      {"the pause after a program", {"O", "F", "x"}},
  };
  return prompts;
}

const Prompt kQuitQuestion{"the Quit question", {"Q"}};

// Sessions are not copied, so each run is held by a pointer.  Each input
// comes once the screen is shown, as a user clicks on what is there.
std::unique_ptr<Session> Play(const Inputs& script, bool typedAhead = false) {
  auto s = std::make_unique<Session>();
  s->keyboard.oneByOne = !typedAhead;
  s->Run(script);
  return s;
}

// Both sessions ended in the same state: the entry point, the screen, the
// windows, the selections, the command lines and the tones, but for
// `extraShortTones` more short tones in `got`.
void ExpectSameOutcome(const Session& got, const Session& want, int extraShortTones = 0) {
  EXPECT_EQ(got.last, want.last);
  EXPECT_EQ(TextPlane(got.video()), TextPlane(want.video()));
  EXPECT_TRUE(got.video().Cells() == want.video().Cells()) << "the attributes differ";
  EXPECT_EQ(got.v.windows.Count(), want.v.windows.Count());
  EXPECT_EQ(got.v.MainSel, want.v.MainSel);
  EXPECT_EQ(got.v.SubSel, want.v.SubSel);
  EXPECT_EQ(got.v.ReopenOptions, want.v.ReopenOptions);
  EXPECT_EQ(got.runner.lines, want.runner.lines);
  if (extraShortTones == 0) {
    EXPECT_EQ(got.speaker.tones, want.speaker.tones);
    return;
  }
  EXPECT_EQ(got.ShortTones(), want.ShortTones() + extraShortTones);
  EXPECT_EQ(got.speaker.tones.size(), want.speaker.tones.size() + static_cast<std::size_t>(extraShortTones));
}

TEST(MouseOnBars, ALeftClickOnAnItemIsTheHighlightMovedThereAndEnter) {
  for (const Bar& bar : Bars()) {
    for (std::size_t k = 0; k < bar.items.size(); ++k) {
      const auto [row, col] = bar.items[k];
      const auto keyed = Play(Join({bar.keys, Repeat(bar.next, static_cast<int>(k)), {key::Enter}}));
      for (int at : {col, col + bar.width - 1}) {
        SCOPED_TRACE(std::string(bar.name) + ", item " + std::to_string(k + 1) + ", column " + std::to_string(at));
        ExpectSameOutcome(*Play(Inputs(bar.keys) + Inputs{Click(row, at)}), *keyed);
      }
    }
  }
}

// Each is followed by the bar's own key, which must still act as it does
// without the mouse: so the event changed nothing and the wait went on.
TEST(MouseOnBars, OtherMouseEventsAreIgnoredWithoutATone) {
  for (const Bar& bar : Bars()) {
    const auto [row, col] = bar.items[1];
    const auto [lastRow, lastCol] = bar.items.back();
    const std::vector<std::pair<const char*, Input>> events{
        {"left of the first item", Click(bar.items[0].first, bar.items[0].second - 1)},
        {"right of the last item", Click(lastRow, lastCol + bar.width)},
        {"on the top-left corner", Click(1, 1)},
        {"in the middle of the screen", Click(14, 40)},
        {"a middle click on an item", Mouse(MouseButton::Middle, row, col)},
        {"a left release on an item", Mouse(MouseButton::Left, row, col, false)},
        {"the wheel up on an item", Mouse(MouseButton::WheelUp, row, col)},
        {"the wheel down on an item", Mouse(MouseButton::WheelDown, row, col)},
        {"below the screen", Click(26, col)},
        {"right of the screen", Click(row, 81)},
        {"at row and column 0", Click(0, 0)},
        {"far off the screen", Click(1'000'000, 1'000'000)},
        {"a right click off the screen", RightClick(30, 100)},
    };
    const auto keyed = Play(Join({bar.keys, {bar.next}}));
    for (const auto& [name, event] : events) {
      SCOPED_TRACE(std::string(bar.name) + ", " + name);
      ExpectSameOutcome(*Play(Inputs(bar.keys) + Inputs{event, bar.next}), *keyed);
    }
  }
}

TEST(MouseAtKeyWaits, ARightClickAnywhereOnTheScreenIsEsc) {
  std::vector<Prompt> places{kQuitQuestion};
  for (const Bar& bar : Bars()) places.push_back({bar.name, bar.keys});
  for (const Prompt& p : AnyKeyWindows()) places.push_back(p);
  for (const Prompt& place : places) {
    const auto escaped = Play(Join({place.keys, {key::Esc}}));
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{1, 1}, {4, 7}, {25, 80}}) {
      SCOPED_TRACE(std::string(place.name) + ", row " + std::to_string(row) + ", column " + std::to_string(col));
      ExpectSameOutcome(*Play(Inputs(place.keys) + Inputs{RightClick(row, col)}), *escaped);
    }
  }
}

// The corners of the top window's frame answer; the cells just outside it
// do not, and the key after them still does.  With no window open, as at
// the pause after a program, the whole screen is the window.
TEST(MouseAtKeyWaits, ALeftClickInsideAWindowThatWaitsForAnyKeyIsAPlainKey) {
  for (const Prompt& p : AnyKeyWindows()) {
    const auto waiting = Play(p.keys);
    ASSERT_EQ(waiting->waits.size(), p.keys.size() + 1) << p.name << ": not waiting after its keys";
    int top = 1, left = 1, bottom = kScreenRows, right = kScreenCols;
    if (waiting->v.windows.Count() > 0) {
      const WindowRecord& w = waiting->v.windows.Top();
      top = w.row;
      left = w.col;
      bottom = w.row + w.rows - 1;
      right = w.col + w.cols - 1;
    }
    const auto keyed = Play(Join({p.keys, {"x"}}));
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{top, left}, {bottom, right}}) {
      SCOPED_TRACE(std::string(p.name) + ": inside at " + std::to_string(row) + ", " + std::to_string(col));
      ExpectSameOutcome(*Play(Inputs(p.keys) + Inputs{Click(row, col)}), *keyed);
    }
    for (const auto& [row, col] :
         std::vector<std::pair<int, int>>{{top - 1, left}, {top, left - 1}, {bottom + 1, right}, {bottom, right + 1}}) {
      SCOPED_TRACE(std::string(p.name) + ": outside at " + std::to_string(row) + ", " + std::to_string(col));
      ExpectSameOutcome(*Play(Inputs(p.keys) + Inputs{Click(row, col), "x"}), *keyed);
    }
  }
}

// A click already waiting when the wait begins was made on an earlier
// screen: a double click on a bar item would otherwise land its second
// click on the window the first one opened.  Keys typed ahead still act.
TEST(MouseAtKeyWaits, AClickAlreadyWaitingIsIgnored) {
  std::vector<Prompt> places{kQuitQuestion};
  for (const Bar& bar : Bars()) places.push_back({bar.name, bar.keys});
  for (const Prompt& p : AnyKeyWindows()) places.push_back(p);
  for (const Prompt& place : places) {
    SCOPED_TRACE(place.name);
    const auto keyed = Play(Join({place.keys, {key::Esc}}), true);
    ExpectSameOutcome(*Play(Inputs(place.keys) + Inputs{Click(4, 7), Click(2, 21), RightClick(12, 40), key::Esc}, true),
                      *keyed);
  }
}

// Yes or no is not any key: a click does not answer it.
TEST(MouseAtKeyWaits, ALeftClickDoesNotAnswerTheQuitQuestion) {
  const auto no = Play(Join({kQuitQuestion.keys, {"n"}}));
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{6, 19}, {7, 30}, {9, 57}, {2, 63}}) {
    SCOPED_TRACE("at " + std::to_string(row) + ", " + std::to_string(col));
    ExpectSameOutcome(*Play(Inputs(kQuitQuestion.keys) + Inputs{Click(row, col), "n"}), *no);
  }
}

// The paste holds keys that would quit, open commands, answer and leave;
// after it, the wait goes on and the next key acts as it always does.
TEST(PasteAtKeyWaits, APasteIsDroppedWithOneShortTone) {
  std::vector<Prompt> places{kQuitQuestion};
  for (const Bar& bar : Bars()) places.push_back({bar.name, bar.keys});
  for (const Prompt& p : AnyKeyWindows()) places.push_back(p);
  for (const std::string& text : {std::string("qy"), std::string("Y"),
                                  std::string("?\r\x1b"
                                              "d\n\tx"),
                                  std::string(1 << 20, 'q')}) {
    for (const Prompt& place : places) {
      SCOPED_TRACE(std::string(place.name) + ", a paste of " + std::to_string(text.size()) + " bytes");
      ExpectSameOutcome(*Play(Inputs(place.keys) + Inputs{Paste(text)}), *Play(place.keys), 1);
      ExpectSameOutcome(*Play(Inputs(place.keys) + Inputs{Paste(text), key::Esc}),
                        *Play(Join({place.keys, {key::Esc}})), 1);
    }
  }
}

}  // namespace
}  // namespace velt::test
