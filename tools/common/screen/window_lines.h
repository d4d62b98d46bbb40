#pragma once
// The body of a tool's help box or menu: lines one below another, for the
// table of a text window.
#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_window.h"

namespace velt::tools {

// The prompt at the foot of a box that any key closes.
inline constexpr std::string_view kAnyKeyPrompt = " Press any key to continue. ";

// `texts` from window row `row` down, each at window column `col`.
template <std::size_t N>
constexpr std::array<WindowText, N> StackedLines(int row, int col, const std::array<std::string_view, N>& texts) {
  std::array<WindowText, N> lines{};
  for (std::size_t i = 0; i < N; ++i) lines[i] = WindowText{row + static_cast<int>(i), col, texts[i]};
  return lines;
}

}  // namespace velt::tools
