// How the viewer draws: status line, the lines of the file, the key row.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "common/screen/status_line.h"
#include "line_render.h"
#include "screen_layout.h"
#include "viewer.h"

namespace velt::list {

namespace {

struct KeyHint {
  std::string_view keys;
  std::string_view meaning;
};

// \x18\x19 and \x1B\x1A are the CP437 arrows.
constexpr std::array<KeyHint, 7> kHints{{
    {"F1", " Help"},
    {"PgDn PgUp", " Page"},
    {"\x18\x19", " Line"},
    {"\x1B\x1A", " Sideways"},
    {"Home End", ""},
    {"F", " Find"},
    {"X", " Exit"},
}};

std::string Clip(std::string text) {
  if (text.size() > static_cast<std::size_t>(kScreenCols)) text.resize(kScreenCols);
  return text;
}

}  // namespace

// A screen drawn from pages that vanished while it was drawn is drawn again
// from the file as it is now.
void Viewer::DrawAsItIsNow() {
  FollowChanges();
  Draw();
  if (FollowChanges()) Draw();
}

void Viewer::Draw() {
  DrawText();
  DrawMatch();
  DrawStatus();
  DrawKeyRow();
  io_.video.MoveCursor(kKeyRow, kScreenCols);
}

void Viewer::DrawStatus() {
  std::string where = "file " + std::to_string(fileNo_ + 1) + " of " + std::to_string(files_.size()) + "   ";
  if (!shown_->ok()) {
    where += "cannot be read";
  } else if (shown_->bytes().empty()) {
    where += "empty file";
  } else if (const auto number = shown_->lines().Number(top_)) {
    const std::size_t shown = PageStarts().size();
    where += "lines " + std::to_string(*number + 1) + "-" + std::to_string(*number + shown);
    if (const auto count = shown_->lines().Count()) where += " of " + std::to_string(*count);
  } else {
    where += "counting lines...";  // filled in once the lines above are counted
  }
  if (left_ > 0) where += "   columns " + std::to_string(left_ + 1) + "-" + std::to_string(left_ + kScreenCols);
  where += " ";
  const std::size_t room = kScreenCols > static_cast<int>(where.size()) + 4 ? kScreenCols - where.size() - 4 : 0;
  Video& video = io_.video;
  video.QFILL(kStatusRow, 1, 1, kScreenCols, ' ', kStatusAttr);
  video.QPRINT(kStatusRow, 2, tools::FitName(files_[fileNo_], room), kStatusAttr);
  video.QPRINT(kStatusRow, kScreenCols - static_cast<int>(where.size()) + 1, Clip(where), kStatusAttr);
}

void Viewer::DrawText() {
  std::array<tools::CharacterLook, kScreenCols> cells{};
  const std::vector<std::size_t> page = PageStarts();
  for (int r = 0; r < kTextRows; ++r) {
    if (static_cast<std::size_t>(r) < page.size()) {
      const std::string_view line = shown_->lines().Line(page[static_cast<std::size_t>(r)]);
      RenderLine(line, shown_->ReadingOf(line), left_, cells);
      tools::DrawLooks(io_.video, kFirstTextRow + r, 1, cells, kTextAttr);
    } else {
      io_.video.QFILL(kFirstTextRow + r, 1, 1, kScreenCols, ' ', kTextAttr);
    }
  }
  if (!shown_->ok())
    io_.video.QPRINT(kFirstTextRow + 1, 3, Clip(files_[fileNo_] + " cannot be read: " + shown_->error()), kTextAttr);
}

void Viewer::DrawMatch() {
  if (!match_) return;
  const LineIndex& lines = shown_->lines();
  const std::size_t lineStart = lines.StartOf(match_->offset);
  const std::vector<std::size_t> page = PageStarts();
  const auto row = std::find(page.begin(), page.end(), lineStart);
  if (row == page.end()) return;
  const std::string_view line = lines.Line(lineStart);
  const std::size_t start = match_->offset - lineStart;
  std::size_t first = ColumnOf(line, start, shown_->ReadingOf(line));
  std::size_t end = ColumnOf(line, start + match_->length, shown_->ReadingOf(line));
  first = std::max(first, left_);
  end = std::min(end, left_ + kScreenCols);
  if (first >= end) return;
  io_.video.QATTR(kFirstTextRow + static_cast<int>(row - page.begin()), static_cast<int>(first - left_) + 1, 1,
                  static_cast<int>(end - first), kMatchAttr);
}

void Viewer::DrawKeyRow() {
  Video& video = io_.video;
  video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', message_.empty() ? kKeyAttr : kPromptAttr);
  if (!message_.empty()) {
    video.QPRINT(kKeyRow, 1, Clip(message_), kPromptAttr);
    return;
  }
  int col = 2;
  for (const KeyHint& hint : kHints) {
    video.QPRINT(kKeyRow, col, hint.keys, kHotKeyAttr);
    col += static_cast<int>(hint.keys.size());
    video.QPRINT(kKeyRow, col, hint.meaning, kKeyAttr);
    col += static_cast<int>(hint.meaning.size()) + 3;
  }
}

bool Viewer::AnyShownLineGoesOn() {
  std::array<tools::CharacterLook, kScreenCols> cells{};
  for (const std::size_t start : PageStarts()) {
    const std::string_view line = shown_->lines().Line(start);
    if (RenderLine(line, shown_->ReadingOf(line), left_, cells)) return true;
  }
  return false;
}

void Viewer::ShowNoFile() {
  Video& video = io_.video;
  video.QFILL(kFirstTextRow, 1, kTextRows, kScreenCols, ' ', kTextAttr);
  video.QFILL(kStatusRow, 1, 1, kScreenCols, ' ', kStatusAttr);
  video.QPRINT(kStatusRow, 2, "LIST", kStatusAttr);
  video.QPRINT(kFirstTextRow + 1, 3, Clip("No file matches " + asked_), kTextAttr);
  message_ = " Press any key to leave.";
  DrawKeyRow();
  video.MoveCursor(kKeyRow, static_cast<int>(message_.size()) + 2);
  io_.WaitKey();
}

}  // namespace velt::list
