#pragma once
// A window of fixed text described by a table, and the one function that
// opens and fills it: every command window, help topic and tool box.
#include <span>
#include <string_view>

#include "screen/window_stack.h"

namespace velt {

// A text at a window row and column, (0, 0) being the frame's top-left corner.
struct WindowText {
  int row;
  int col;
  std::string_view text;
};

struct TextWindow {
  int row, col, rows, cols, attr;
  std::string_view title = {};  // none when empty
  std::span<const WindowText> lines = {};
  std::string_view prompt = {};  // on the bottom frame row from `promptCol`; none when empty
  int promptCol = 2;
  TitleAt titleAt = TitleAt::TopCentre;
  Border border = Border::Single;
  Shadow shadow = Shadow::Left;
  Explode explode = Explode::Yes;
};

// Opens `w` and writes its title, lines and prompt.  False, with nothing
// changed, when the stack refuses the window.
bool OpenTextWindow(WindowStack& windows, const TextWindow& w);

}  // namespace velt
