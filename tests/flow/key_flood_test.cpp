// Keys typed ahead: every key already waiting is handled before the screen
// is shown, and the terminal ends up with the same screen as when the same
// keys come one by one; the explode animation shows all of its frames either
// way.  The terminal here is the real renderer drawing on a model terminal.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "harness/session.h"
#include "harness/terminal_model.h"
#include "terminal/renderer.h"

namespace velt::test {
namespace {

class ModelPresenter : public Presenter {
 public:
  void Show(const ScreenFrame& frame) override {
    const std::string& out = renderer_.Render(frame);
    terminal.Apply(out);
    bytes += out.size();
    ++shows;
    lastShown = frame.cells;
  }
  // An explode frame: what was shown just before, with its size.
  void Pace(int cells) override { explodeFrames.emplace_back(cells, lastShown); }

  TerminalModel terminal{true};
  std::size_t bytes = 0;
  int shows = 0;
  std::array<Cell, kScreenCells> lastShown{};
  std::vector<std::pair<int, std::array<Cell, kScreenCells>>> explodeFrames;

 private:
  Renderer renderer_{{true, false}};
};

// One session, its keys all waiting or each arriving when it is waited for.
struct Typing {
  Session s;
  ModelPresenter terminal;
  bool ended = false;

  Typing(const Script& keys, bool oneByOne) {
    s.v.video.SetPresenter(&terminal);
    s.keyboard.oneByOne = oneByOne;
    ended = s.Run(keys);
    if (ended) s.v.video.Show();  // as the program does, for the banner
  }
};

void ExpectSameTerminal(const TerminalModel& flood, const TerminalModel& byHand) {
  int wrong = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const auto& a = flood.At(r, c);
      const auto& b = byHand.At(r, c);
      if ((a.glyph != b.glyph || a.attr != b.attr) && ++wrong <= 5)
        ADD_FAILURE() << "row " << r << " col " << c << ": '" << a.glyph << "' attr " << a.attr << " after the flood, '"
                      << b.glyph << "' attr " << b.attr << " one by one";
    }
  EXPECT_EQ(flood.row, byHand.row);
  EXPECT_EQ(flood.col, byHand.col);
  EXPECT_EQ(flood.attr, byHand.attr);
}

struct Road {
  const char* name;
  Script keys;
};

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads{
      {"the main bar's arrows", Join({Repeat(key::Right, 7), Repeat(key::Left, 3), {key::Space}})},
      {"the Options bar opened, moved in and left", {"O", key::Right, key::Right, key::Left, key::Esc, key::Right}},
      {"Sort by user, its program and the fresh main screen", {"O", "S", "U", "x", key::Esc, key::Right}},
      {"Sort's choice bar left by ESC", {"O", "S", key::Down, key::Right, key::Esc, key::Esc, key::Left}},
      {"help, both levels and back", {key::F1, key::Down, "O", key::Down, key::Enter, key::Esc, key::Esc, key::Esc}},
      {"Auto-Sort's seven programs", {"O", "A", "x", "x"}},
      {"Quit answered no", {"Q", "N", key::Right}},
      {"Quit answered yes, the banner", {key::Left, key::Enter, "Y"}},
      {"keys no bar uses", {"x", key::Up, key::F2, "\x1b", "O", "z", key::Esc}},
  };
  return roads;
}

TEST(KeyFlood, EveryRoadEndsOnTheScreenOfTheKeysOneByOne) {
  for (const Road& road : Roads()) {
    SCOPED_TRACE(road.name);
    const Typing flood(road.keys, false);
    const Typing byHand(road.keys, true);
    EXPECT_EQ(flood.ended, byHand.ended);
    EXPECT_EQ(flood.s.last, byHand.s.last);
    EXPECT_EQ(flood.s.video().Cells(), byHand.s.video().Cells());
    ExpectSameTerminal(flood.terminal.terminal, byHand.terminal.terminal);
    EXPECT_EQ(flood.s.speaker.tones, byHand.s.speaker.tones);
    EXPECT_EQ(flood.s.runner.lines, byHand.s.runner.lines);
    // Each window opens frame by frame as before, flood or not.
    EXPECT_FALSE(byHand.terminal.explodeFrames.empty());
    EXPECT_TRUE(flood.terminal.explodeFrames == byHand.terminal.explodeFrames);
    EXPECT_LT(flood.terminal.shows, byHand.terminal.shows);
  }
}

// The main screen shown and waiting; then 10,000 Right arrows at once.
TEST(KeyFlood, TenThousandArrowsWriteOneShowing) {
  constexpr int kArrows = 10000;
  std::size_t after[2] = {};
  int shows[2] = {};
  TerminalModel shown[2] = {TerminalModel(true), TerminalModel(true)};
  for (const bool oneByOne : {false, true}) {
    Session s;
    ModelPresenter terminal;
    s.v.video.SetPresenter(&terminal);
    ASSERT_FALSE(s.Run({}));
    const std::size_t first = terminal.bytes;
    const int firstShows = terminal.shows;
    s.keyboard.oneByOne = oneByOne;
    ASSERT_FALSE(s.Run(Repeat(key::Right, kArrows), s.last));
    EXPECT_EQ(s.v.MainSel, 1 + kArrows % 5);
    after[oneByOne] = terminal.bytes - first;
    shows[oneByOne] = terminal.shows - firstShows;
    shown[oneByOne] = terminal.terminal;
  }
  EXPECT_EQ(shows[false], 1);
  EXPECT_EQ(shows[true], 1 + kArrows);  // at the wait it starts at, then after each key
  EXPECT_LE(after[false], 2000u);
  ExpectSameTerminal(shown[false], shown[true]);
}

}  // namespace
}  // namespace velt::test
