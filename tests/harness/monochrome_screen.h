#pragma once
// A terminal without colours, as far as the renderer drives one: cursor
// moves (CSI H, CSI G), erasing it all (CSI 2J), the SGR looks 0, 1, 4, 5,
// 7 and 8, and the synchronized-output marks.  Any other sequence, a colour
// above all, is a complaint.  And the check that every golden screen makes
// of its monochrome rendering.
#include <array>
#include <string>
#include <string_view>

#include "harness/golden_screen.h"
#include "terminal/monochrome.h"

namespace velt::test {

class MonochromeScreen {
 public:
  struct Shown {
    std::string glyph = " ";
    MonochromeLook look;
  };

  void Apply(std::string_view bytes);
  const Shown& At(int row, int col) const;
  // What it could not take, one line each; empty when all was understood.
  const std::string& complaints() const { return complaints_; }

 private:
  std::size_t Sequence(std::string_view bytes, std::size_t at);
  void Sgr(std::string_view params);
  void Put(std::string glyph);

  std::array<Shown, kScreenCells> cells_{};
  MonochromeLook look_;
  int row_ = 1, col_ = 1;
  std::string complaints_;
};

// `video` drawn whole for a terminal without colours and read back: every
// cell of `area` whose look is not the one the PC monochrome table gives
// its attribute (or whose attribute the table lacks), or whose glyph is not
// the one the colour screen shows, one line each.  Empty when all agree.
std::string MonochromeDiff(const Video& video, ScreenArea area);

}  // namespace velt::test
