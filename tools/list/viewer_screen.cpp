// How the viewer draws: status line, the record ruler, the lines of the
// file with their numbers and matches, the key row.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/record_ruler.h"
#include "common/screen/status_line.h"
#include "file_pattern.h"
#include "line_render.h"
#include "screen_layout.h"
#include "viewer.h"

namespace velt::list {

namespace {

// DrawKeyRow advances by the byte length of both texts, so every character here must be one byte
// wide. A blank between keys and meaning has to be part of `meaning`.
struct KeyHint {
  std::string_view keys;
  std::string_view meaning;
};

// \x18\x19\x1B\x1A are the CP437 arrows.  Every command has a key here;
// the help names them all.
constexpr std::array<KeyHint, 8> kHints{{
    {"F1", " Help"},
    {"PgDn PgUp \x18\x19\x1B\x1A", ""},
    {"F/?", " Find"},
    {"n N", " Next"},
    {"L", " Lines"},
    {"R", " Ruler"},
    {"T", " Follow"},
    {"X", " Exit"},
}};
constexpr int kHintGap = 2;

// Line numbers take at least this many digits, so that a short file's
// column does not widen as it grows.
constexpr std::size_t kLeastDigits = 3;

// Only cuts: a shorter text comes back unpadded, so callers blank the row first to leave nothing
// of the older text.
std::string Clip(std::string text) {
  if (text.size() > static_cast<std::size_t>(kScreenCols)) text.resize(kScreenCols);
  return text;
}

std::size_t Digits(std::size_t n) { return std::to_string(n).size(); }

}  // namespace

bool Viewer::RulerShown() const { return ruler_.value_or(Records(fileNo_)); }
int Viewer::FirstTextRow() const { return kFirstTextRow + (RulerShown() ? 1 : 0); }
std::size_t Viewer::PageRows() const { return static_cast<std::size_t>(kTextRows - (RulerShown() ? 1 : 0)); }
std::size_t Viewer::TextWidth() const { return static_cast<std::size_t>(kScreenCols) - NumberWidth(); }
tools::Encoding Viewer::TypedReading() const { return io_.utf8 ? tools::Encoding::Utf8 : tools::Encoding::PcText; }

// Wide enough for the last line's number, or, until the lines are counted,
// for as many lines as those counted so far promise.
std::size_t Viewer::NumberWidth() const {
  if (!numbers_) return 0;
  const LineIndex& lines = shown_->lines();
  std::size_t most = 0;
  if (const auto count = lines.Count()) {
    most = *count;
  } else if (lines.Counted() > 0) {
    const double perByte = static_cast<double>(*lines.Number(lines.Counted())) / static_cast<double>(lines.Counted());
    most = static_cast<std::size_t>(perByte * static_cast<double>(shown_->bytes().size())) + 1;
  } else {
    most = shown_->bytes().size();
  }
  return std::max(kLeastDigits, Digits(most)) + 1;
}

// A screen drawn from pages that vanished while it was drawn is drawn again
// from the file as it is now.
void Viewer::DrawAsItIsNow() {
  FollowChanges();
  NoteVerdict();
  Draw();
  if (FollowChanges() != ShownFile::Change::None) Draw();
}

void Viewer::Draw() {
  DrawText();
  DrawRuler();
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
  if (left_ > 0) where += "   columns " + std::to_string(left_ + 1) + "-" + std::to_string(left_ + TextWidth());
  if (const tools::RecordCheck* checked = RecordsChecked()) {
    const std::size_t breaking = checked->Breaking();
    where += "   " + std::to_string(breaking) + (breaking == 1 ? " breaks" : " break") + " the shape";
  }
  where += " ";
  const std::size_t room = kScreenCols > static_cast<int>(where.size()) + 4 ? kScreenCols - where.size() - 4 : 0;
  Video& video = io_.video;
  video.QFILL(kStatusRow, 1, 1, kScreenCols, ' ', kStatusAttr);
  video.QPRINT(kStatusRow, 2, tools::FitName(files_[fileNo_], room), kStatusAttr);
  video.QPRINT(kStatusRow, kScreenCols - static_cast<int>(where.size()) + 1, Clip(where), kStatusAttr);
}

// Over the text's columns, so blank over the line numbers.
void Viewer::DrawRuler() {
  if (!RulerShown()) return;
  const auto numbers = static_cast<int>(NumberWidth());
  io_.video.QFILL(kFirstTextRow, 1, 1, kScreenCols, ' ', kRulerAttr);
  const std::vector<tools::RulerCell> cells = tools::RecordRuler(left_, TextWidth());
  for (std::size_t k = 0; k < cells.size(); ++k)
    io_.video.QFILL(kFirstTextRow, numbers + 1 + static_cast<int>(k), 1, 1, cells[k].code,
                    cells[k].inField ? kRulerFieldAttr : kRulerAttr);
}

void Viewer::DrawText() {
  std::array<tools::CharacterLook, kScreenCols> cells{};
  const std::span<tools::CharacterLook> text = std::span(cells).first(TextWidth());
  const auto col = static_cast<int>(NumberWidth()) + 1;
  const std::vector<std::size_t> page = PageStarts();
  // The records that break the file's shape stand out while the ruler is on.
  const tools::RecordCheck* checked = RulerShown() ? RecordsChecked() : nullptr;
  for (std::size_t r = 0; r < PageRows(); ++r) {
    const int row = FirstTextRow() + static_cast<int>(r);
    io_.video.QFILL(row, 1, 1, kScreenCols, ' ', kTextAttr);
    if (r >= page.size()) continue;
    const std::string_view line = shown_->lines().Line(page[r]);
    RenderLine(line, shown_->ReadingOf(line), left_, text);
    const bool breaking = checked != nullptr && checked->Judge(line) != 0;
    tools::DrawLooks(io_.video, row, col, text, breaking ? kBreakingAttr : kTextAttr);
  }
  DrawNumbers(page);
  DrawMatches(page);
  if (!shown_->ok())
    io_.video.QPRINT(FirstTextRow() + 1, 3, Clip(files_[fileNo_] + " " + shown_->status().Text()), kTextAttr);
}

// Numbered as the file counts its lines, from 1; blank until counted.
void Viewer::DrawNumbers(const std::vector<std::size_t>& page) {
  const std::size_t width = NumberWidth();
  if (width == 0 || page.empty()) return;
  const std::optional<std::size_t> first = shown_->lines().Number(page.front());
  for (std::size_t r = 0; r < page.size(); ++r) {
    const int row = FirstTextRow() + static_cast<int>(r);
    io_.video.QFILL(row, 1, 1, static_cast<int>(width), ' ', kNumberAttr);
    if (!first) continue;
    std::string number = std::to_string(*first + r + 1);
    if (number.size() >= width) number.erase(0, number.size() - (width - 1));  // past what was foreseen
    io_.video.QPRINT(row, static_cast<int>(width - number.size()), number, kNumberAttr);
  }
}

// Every match of the string found on the lines shown, and the one found
// in a colour of its own.
void Viewer::DrawMatches(const std::vector<std::size_t>& page) {
  if (!lit_) return;
  const std::optional<FilePattern> pattern = PatternIn(*shown_, fileNo_);
  if (!pattern) return;
  const auto mark = [&](std::size_t r, std::string_view line, std::size_t at, std::size_t length, int attr) {
    const tools::Encoding reading = shown_->ReadingOf(line);
    const std::size_t first = std::max(ColumnOf(line, at, reading), left_);
    const std::size_t end = std::min(ColumnOf(line, at + length, reading), left_ + TextWidth());
    if (first >= end) return;
    io_.video.QATTR(FirstTextRow() + static_cast<int>(r), static_cast<int>(NumberWidth() + first - left_) + 1, 1,
                    static_cast<int>(end - first), attr);
  };
  for (std::size_t r = 0; r < page.size(); ++r) {
    const std::string_view line = shown_->lines().Line(page[r]);
    for (std::size_t at = pattern->Next(line, 0); at != LineIndex::npos; at = pattern->Next(line, at + 1))
      mark(r, line, at, pattern->LengthAt(line, at), kOtherMatchAttr);
    if (match_ && match_->offset >= page[r] && match_->offset < page[r] + line.size())
      mark(r, line, match_->offset - page[r], match_->length, kMatchAttr);
  }
}

void Viewer::DrawKeyRow() {
  Video& video = io_.video;
  video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', message_.empty() ? kKeyAttr : kPromptAttr);
  if (!message_.empty()) {
    tools::DrawLooks(video, kKeyRow, 1, tools::LayOut(message_, TypedReading(), 0, kScreenCols), kPromptAttr);
    return;
  }
  int col = 2;
  for (const KeyHint& hint : kHints) {
    video.QPRINT(kKeyRow, col, hint.keys, kHotKeyAttr);
    col += static_cast<int>(hint.keys.size());
    video.QPRINT(kKeyRow, col, hint.meaning, kKeyAttr);
    col += static_cast<int>(hint.meaning.size()) + kHintGap;
  }
}

void Viewer::DrawPrompt(const std::string& text) {
  io_.video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kPromptAttr);
  io_.video.QPRINT(kKeyRow, 1, Clip(text), kPromptAttr);
}

bool Viewer::AnyShownLineGoesOn() {
  std::array<tools::CharacterLook, kScreenCols> cells{};
  const std::span<tools::CharacterLook> text = std::span(cells).first(TextWidth());
  for (const std::size_t start : PageStarts()) {
    const std::string_view line = shown_->lines().Line(start);
    if (RenderLine(line, shown_->ReadingOf(line), left_, text)) return true;
  }
  return false;
}

// Draws its own status row, because DrawStatus and DrawText need shown_ and an entry in files_.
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
