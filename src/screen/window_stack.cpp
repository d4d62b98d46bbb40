/*
 * Draws framed windows straight into video memory and keeps what they cover in one shared buffer.
 * Opening checks the limits, saves the covered rectangle, then draws the box and its shadow;
 * removing computes the same rectangle from the window's record and writes the cells back. Windows
 * come off strictly last in, first out, since a saved area may contain parts of the windows below.
 * Titles and texts go to the top window in its own colours, so a window must be open first.
 */
#include "screen/window_stack.h"

#include <algorithm>

namespace velt {

namespace {

struct FrameStyle {
  unsigned char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

// Frame styles 1 to 5 as CP437 codes.
constexpr std::array<FrameStyle, 5> kFrameStyles{{
    {218, 196, 191, 179, 192, 196, 217},  // single
    {201, 205, 187, 186, 200, 205, 188},  // double
    {214, 196, 183, 186, 211, 196, 189},  // double sides, single top and bottom
    {213, 205, 184, 179, 212, 205, 190},  // single sides, double top and bottom
    {17, 205, 187, 186, 200, 205, 188},   // double, marked
}};

// The view points at the caller's byte, so that byte must outlive it; the style table is static.
std::string_view Glyph(const unsigned char& ch) { return {reinterpret_cast<const char*>(&ch), 1}; }

}  // namespace

// A shadow adds two columns on its side and one row below. A 5 x 64 window at (6, 8) with a left
// shadow gives row 6, column 6, 6 rows and 66 columns. OpenWindow and RemoveWindow must both use
// this, or the restored cells would shift.
SavedRect SavedRectOf(int row, int col, int rows, int cols, int shadow) {
  switch (shadow) {
    case 1: return {row, col - 2, rows + 1, cols + 2};
    case 2: return {row, col, rows + 1, cols + 2};
    default: return {row, col, rows, cols};
  }
}

void DrawBox(Video& video, int row, int col, int rows, int cols, int attr, int border) {
  // Early explode frames can be this small: a window of 4 rows starts with a frame of 2, for which
  // nothing is drawn.
  if (rows <= 2 || cols <= 2) return;
  if (border < 1 || border > 5) {
    video.QFILL(row, col, rows, cols, ' ', attr);
    return;
  }
  const FrameStyle& s = kFrameStyles[static_cast<std::size_t>(border - 1)];
  const int right = col + cols - 1;
  const int bottom = row + rows - 1;
  video.QPRINT(row, col, Glyph(s.topLeft), attr);
  video.QFILL(row, col + 1, 1, cols - 2, s.top, attr);
  video.QPRINT(row, right, Glyph(s.topRight), attr);
  video.QFILL(row + 1, col, rows - 2, 1, s.side, attr);
  video.QFILL(row + 1, right, rows - 2, 1, s.side, attr);
  video.QPRINT(bottom, col, Glyph(s.bottomLeft), attr);
  video.QFILL(bottom, col + 1, 1, cols - 2, s.bottom, attr);
  video.QPRINT(bottom, right, Glyph(s.bottomRight), attr);
  video.QFILL(row + 1, col + 1, rows - 2, cols - 2, ' ', attr);
}

// The box grows from the window's middle; the last frame is the window.
std::vector<Frame> ExplodeFrames(int row, int col, int rows, int cols) {
  std::vector<Frame> frames;
  if (rows < 1 || cols < 1) return frames;
  // Top and bottom start at the middle, one row apart for an odd height and equal for an even one.
  int top = row + rows / 2;
  int bottom = row + rows - rows / 2;
  int left = col + cols / 2;
  int right = col + cols - cols / 2;
  // Wide windows grow faster sideways, by at most 4 columns at each edge per frame. For 5 x 64 at
  // (6, 8), 64 / 5 + 1 = 13 is cut to 4, so the widths run 8, 16, 24 up to 64 in eight frames,
  // while the height is full from the second.
  const int step = std::min(cols / rows + 1, 4);
  do {
    if (row < top) --top;
    if (row + rows > bottom) ++bottom;
    if (col < left) left -= step;
    // A step may overshoot, so the edges are pulled back to the window; the loop ends only on
    // exact equality.
    if (col > left) left = col;
    if (col + cols > right) right += step;
    if (col + cols < right) right = col + cols;
    frames.push_back({top, left, bottom - top, right - left});
  } while (!(left == col && right == col + cols && top == row && bottom == row + rows));
  return frames;
}

bool WindowStack::OpenWindow(int row, int col, int rows, int cols, int attr, Border borderStyle, Shadow shadowSide,
                             Explode explode) {
  const int border = static_cast<int>(borderStyle);
  const int shadow = static_cast<int>(shadowSide);
  // All refusals come before the first change, which lets a caller treat false as nothing done.
  if (rows < 3 || cols < 3 || windowCount_ >= kMaxWindows) return false;
  const SavedRect saved = SavedRectOf(row, col, rows, cols, shadow);
  const int k = windowCount_ + 1;
  const long start = records_[static_cast<std::size_t>(k)].saveStart;
  const long cells = static_cast<long>(saved.rows) * saved.cols;
  if (start + cells > kSaveWords) return false;

  windowCount_ = k;
  if (hideCursor_) video_.ShowCursor(false);  // before the window grows over the text
  // The next window's area begins past this one's: 6 x 66 saved cells from word 0 put it at 2 *
  // 396 + 1 = 793. Window 49 writes record 50, the last in the array.
  records_[static_cast<std::size_t>(k) + 1].saveStart = static_cast<std::int16_t>(start + 2 * cells + 1);
  WindowRecord& rec = records_[static_cast<std::size_t>(k)];
  rec.row = static_cast<std::int16_t>(row);
  rec.rows = static_cast<std::int16_t>(rows);
  rec.col = static_cast<std::int16_t>(col);
  rec.cols = static_cast<std::int16_t>(cols);
  rec.attr = static_cast<std::int16_t>(attr);
  rec.border = static_cast<std::int16_t>(border);
  rec.shadow = static_cast<std::int16_t>(shadow);
  // Must run before any drawing, because the box and shadow overwrite these cells.
  video_.QSAVE(saved.row, saved.col, saved.rows, saved.cols, save_, static_cast<int>(start));

  if (explode == Explode::Yes) {
    // The last frame is the full window, so no further box is drawn after the loop.
    for (const Frame& f : ExplodeFrames(row, col, rows, cols)) {
      DrawBox(video_, f.row, f.col, f.rows, f.cols, attr, border);
      video_.Show();
      video_.PaceFrame(f.rows * f.cols);
    }
  } else {
    DrawBox(video_, row, col, rows, cols, attr, border);
  }
  if (shadow == 1) {
    // The shadow is black blanks, set off from the window's top and far side, and stays inside the
    // saved rectangle. It is drawn after the animation and is first seen at the next showing.
    video_.QFILL(row + 1, col - 2, rows - 1, 2, ' ', 0);
    video_.QFILL(row + rows, col - 2, 1, cols, ' ', 0);
  } else if (shadow == 2) {
    video_.QFILL(row + 1, col + cols, rows - 1, 2, ' ', 0);
    video_.QFILL(row + rows, col + 2, 1, cols, ' ', 0);
  }
  return true;
}

void WindowStack::RemoveWindow() {
  if (windowCount_ == 0) {
    video_.WriteText("NO WINDOW TO REMOVE", true);
    return;
  }
  const WindowRecord& rec = Top();
  const SavedRect saved = SavedRectOf(rec.row, rec.col, rec.rows, rec.cols, rec.shadow);
  video_.QREST(saved.row, saved.col, saved.rows, saved.cols, save_, rec.saveStart);
  --windowCount_;
  // With several windows open the cursor stays hidden until the last one goes.
  if (hideCursor_ && windowCount_ == 0) video_.ShowCursor(true);
}

void WindowStack::TitleWindow(TitleAt at, std::string_view title) {
  const int position = static_cast<int>(at);
  const WindowRecord& w = Top();
  const int len = static_cast<int>(title.size());
  const int bottom = w.row + w.rows - 1;
  const int right = w.col + w.cols - 1;
  switch (position) {
    case 1: video_.QPRINT(w.row, w.col + 2, title, w.attr); break;
    case 2: video_.QPRINTC(w.row, w.col, right, title, w.attr); break;
    // Leaves two frame columns free at the right, as the left titles do at the left: in columns 8
    // to 71, a title of 22 characters starts at 8 + 64 - 22 - 2 = 48 and ends at 69.
    case 3: video_.QPRINT(w.row, w.col + w.cols - len - 2, title, w.attr); break;
    case 4: video_.QPRINT(bottom, w.col + 2, title, w.attr); break;
    case 5: video_.QPRINTC(bottom, w.col, right, title, w.attr); break;
    case 6: video_.QPRINT(bottom, w.col + w.cols - len - 2, title, w.attr); break;
    default: break;
  }
}

void WindowStack::PrintWindow(int winRow, int winCol, std::string_view text) {
  const WindowRecord& w = Top();
  // Nothing is clipped to the window, so the caller must keep the text within its width; row
  // `rows` - 1 is the bottom frame row.
  video_.QPRINT(w.row + winRow, w.col + winCol, text, w.attr);
}

}  // namespace velt
