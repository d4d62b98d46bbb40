#pragma once
// The program-wide stack of framed windows: each window saves what it and
// its shadow cover, and removing it puts exactly that back.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/video.h"

namespace velt {

// How OpenWindow draws a window: the frame's style, the side of its
// shadow, and whether it grows from its middle.
enum class Border : int { None = 0, Single = 1, Double = 2, DoubleSides = 3, DoubleTop = 4, Marked = 5 };
enum class Shadow : int { None = 0, Left = 1, Right = 2 };
enum class Explode : bool { No = false, Yes = true };
// Where TitleWindow writes a title.
enum class TitleAt : int { TopLeft = 1, TopCentre, TopRight, BottomLeft, BottomCentre, BottomRight };

struct WindowRecord {
  std::int16_t row = 0;
  std::int16_t rows = 0;
  std::int16_t col = 0;
  std::int16_t cols = 0;
  std::int16_t attr = 0;
  std::int16_t border = 0;
  std::int16_t shadow = 0;
  std::int16_t saveStart = 0;
};

// The rectangle a window saves and restores, by its shadow side.
struct SavedRect {
  int row, col, rows, cols;
};
SavedRect SavedRectOf(int row, int col, int rows, int cols, int shadow);

// The boxes of the explode animation, from the window's middle out to the
// window itself (top, left, height, width).
struct Frame {
  int row, col, rows, cols;
  bool operator==(const Frame&) const = default;
};
std::vector<Frame> ExplodeFrames(int row, int col, int rows, int cols);

// A frame of one of the five styles with a blank interior, or a blank
// rectangle for any other border value.  Saves and records nothing.
void DrawBox(Video& video, int row, int col, int rows, int cols, int attr, int border);

class WindowStack {
 public:
  static constexpr int kRecords = 51;
  static constexpr int kMaxWindows = kRecords - 2;  // opening window k writes record k + 1
  static constexpr int kSaveWords = 10001;

  explicit WindowStack(Video& video) : video_(video) {}

  // Returns false, and changes nothing, when the window is refused: 49
  // windows open, its cells would not fit the save buffer, or it is smaller
  // than 3 x 3 (its frame and animation would be ill formed).
  bool OpenWindow(int row, int col, int rows, int cols, int attr, Border border, Shadow shadow, Explode explode);
  void RemoveWindow();
  void TitleWindow(TitleAt position, std::string_view title);
  void PrintWindow(int winRow, int winCol, std::string_view text);

  // From now on the text cursor is hidden while a window is open, for a
  // screen whose cursor stands in the text under the windows (ed's).
  void HideCursorUnderWindows() { hideCursor_ = true; }

  int Count() const { return windowCount_; }
  const WindowRecord& Record(int k) const { return records_[static_cast<std::size_t>(k)]; }
  const WindowRecord& Top() const { return Record(windowCount_); }

 private:
  Video& video_;
  int windowCount_ = 0;
  bool hideCursor_ = false;
  std::array<WindowRecord, kRecords> records_{};
  std::array<Cell, kSaveWords> save_{};
};

}  // namespace velt
