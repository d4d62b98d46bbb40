// Drawing the editor's screen into the video memory.
#include <algorithm>
#include <cstdio>

#include "common/screen/status_line.h"
#include "common/text/character_look.h"
#include "editor.h"
#include "records/record_layout.h"

namespace velt::ed {

namespace {
constexpr int kWidth = kScreenCols;
// The keys a user looks for first; F1 lists them all.
constexpr std::string_view kKeysLine = " F1 Help  ^S Save  F3 Exit  ^F Find  ^\\ Replace  ^K Cut  ^P Paste  ^U Undo";
constexpr std::string_view kRecordKeysLine =
    " F1 Help  ^S Save  F3 Exit  ^F Find  Tab Field  F6 Ruler  F8 Check  ^U Undo";
constexpr std::string_view kViewKeysLine = " VIEW ONLY  F1 Help  F3 Quit  ^F Find  ^B Back  ^N Next  ^G Line  ^C Copy";

std::string FieldText(std::size_t column) {
  const RecordField* field = FieldAtColumn(static_cast<long>(column));
  if (field == nullptr) return {};
  return std::string(field->name) + " " + std::to_string(field->first) + "-" + std::to_string(field->last);
}

std::string Padded(std::string text) {
  text.resize(kWidth, ' ');
  return text;
}
}  // namespace

void Editor::Draw() {
  DrawStatus();
  DrawRuler();
  DrawText();
  DrawMarks();
  DrawMessage();
  const int screenCol = CellsBetween(line_, left_, col_) + 1;
  io_.screen.video.MoveCursor(FirstTextRow() + static_cast<int>(line_ - top_), screenCol);
}

// The cells that the columns from `from` up to `to` take on the screen;
// past the line's end each column is one.
int Editor::CellsBetween(std::size_t line, std::size_t from, std::size_t to) const {
  if (to <= from) return 0;
  if (doc_.encoding == tools::Encoding::PcText) return static_cast<int>(to - from);
  const std::string_view text = doc_.text.Text(line);
  const tools::ColumnPlace start = Place(line, from);
  const tools::ColumnPlace end = Place(line, to);
  const std::size_t cells = tools::TextCells(text.substr(start.byte, end.byte - start.byte), doc_.encoding);
  return static_cast<int>(cells + end.beyond - start.beyond);
}

// The column whose character stands in cell `cell` (from 0) of the text's
// row: either half of a wide one is that one.
std::size_t Editor::ColumnAtCell(std::size_t line, int cell) const {
  const auto wanted = static_cast<std::size_t>(cell);
  if (doc_.encoding == tools::Encoding::PcText) return left_ + wanted;
  const std::string_view text = doc_.text.Text(line);
  std::size_t col = left_;
  std::size_t cells = 0;
  for (std::size_t at = Place(line, left_).byte; at < text.size(); ++col) {
    const std::size_t end = tools::CharacterEnd(text, at, doc_.encoding);
    cells += static_cast<std::size_t>(tools::CellsOf(text.substr(at, end - at), doc_.encoding));
    if (cells > wanted) return col;
    at = end;
  }
  return col + (wanted - cells);
}

// Each character goes into its cells as common/text/character_look.h has it: in
// PC text every byte as its CP437 code, whatever it is.
void Editor::DrawText() {
  Video& video = io_.screen.video;
  video.QFILL(FirstTextRow(), 1, TextRows(), kWidth, ' ', kTextAttr);
  for (int row = 0; row < TextRows(); ++row) {
    const std::size_t line = top_ + static_cast<std::size_t>(row);
    if (line >= doc_.text.LineCount()) break;
    const auto looks = tools::LayOut(doc_.text.Text(line), doc_.encoding, left_, kWidth);
    tools::DrawLooks(video, FirstTextRow() + row, 1, looks, kTextAttr);
  }
}

// The selected lines whole, across the row; the place replacing asks
// about, as far as it is on the screen.
void Editor::DrawMarks() {
  Video& video = io_.screen.video;
  const auto rows = static_cast<std::size_t>(TextRows());
  if (const auto selected = Selection()) {
    for (std::size_t line = std::max(selected->first, top_); line <= selected->second && line < top_ + rows; ++line)
      video.QATTR(FirstTextRow() + static_cast<int>(line - top_), 1, 1, kWidth, kMarkAttr);
  }
  if (!mark_ || mark_->line < top_ || mark_->line >= top_ + rows) return;
  const int from = CellsBetween(mark_->line, left_, std::max(mark_->from, left_));
  const int to = std::min(CellsBetween(mark_->line, left_, std::max(mark_->to, left_)), kWidth);
  if (to > from) video.QATTR(FirstTextRow() + static_cast<int>(mark_->line - top_), from + 1, 1, to - from, kMarkAttr);
}

void Editor::DrawStatus() {
  const char* state = doc_.changed ? "Changed" : doc_.existed ? "Unchanged" : "New file";
  char right[96];
  const char* mode = doc_.viewOnly ? "VIEW" : insert_ ? "INS" : "OVR";
  std::snprintf(right, sizeof right, "%-9s  Line %-7zu Col %-5zu %-4s %-16s", state, line_ + 1, col_ + 1, mode,
                FieldText(col_ + 1).c_str());
  const std::string rightText(right);
  const std::size_t nameWidth = kWidth - rightText.size() - 3;
  // Appended rather than " " + name: GCC 12 at -O3 takes that insert for an
  // overlapping copy.
  std::string line(1, ' ');
  line += tools::FitName(doc_.path, nameWidth);
  line.resize(kWidth - rightText.size(), ' ');
  io_.screen.video.QPRINT(kStatusRow, 1, Padded(line + rightText), kStatusAttr);
}

void Editor::DrawMessage() {
  if (message_.empty()) {
    const std::string_view keys = doc_.viewOnly ? kViewKeysLine : doc_.records ? kRecordKeysLine : kKeysLine;
    io_.screen.video.QPRINT(kKeyRow, 1, Padded(std::string(keys)), kStatusAttr);
    return;
  }
  // A message may quote a text of the file, in the file's reading.
  const int attr = messageIsError_ ? kErrorAttr : kStatusAttr;
  io_.screen.video.QFILL(kKeyRow, 1, 1, kWidth, ' ', attr);
  tools::DrawLooks(io_.screen.video, kKeyRow, 1, tools::LayOut(" " + message_, doc_.encoding, 0, kWidth), attr);
}

}  // namespace velt::ed
