// Drawing the editor's screen into the video memory.
#include <cstdio>

#include "common/status_line.h"
#include "editor.h"
#include "records/record_layout.h"

namespace velt::ed {

namespace {
constexpr int kWidth = kScreenCols;
// The keys a user looks for first; F1 lists them all.
constexpr std::string_view kKeysLine =
    " F1 Help  F3 Save/Quit/Print  ^U Undo  ^R Redo  ^F Find  ^N Next  ^D Duplicate";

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
  DrawText();
  DrawMessage();
  const auto screenCol = static_cast<int>(col_ - left_) + 1;
  io_.screen.video.MoveCursor(kFirstTextRow + static_cast<int>(line_ - top_), screenCol);
}

// Each byte goes into a cell as its CP437 code, whatever it is.
void Editor::DrawText() {
  Video& video = io_.screen.video;
  video.QFILL(kFirstTextRow, 1, kTextRows, kWidth, ' ', kTextAttr);
  for (int row = 0; row < kTextRows; ++row) {
    const std::size_t line = top_ + static_cast<std::size_t>(row);
    if (line >= doc_.text.LineCount()) break;
    const std::string_view text = doc_.text.Text(line);
    if (text.size() <= left_) continue;
    video.QPRINT(kFirstTextRow + row, 1, text.substr(left_, kWidth), kTextAttr);
  }
}

void Editor::DrawStatus() {
  const char* state = doc_.changed ? "Changed" : doc_.existed ? "Unchanged" : "New file";
  char right[96];
  std::snprintf(right, sizeof right, "%-9s  Line %-7zu Col %-5zu %s  %-16s", state, line_ + 1,
                col_ + 1, insert_ ? "INS" : "OVR", FieldText(col_ + 1).c_str());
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
    io_.screen.video.QPRINT(kKeyRow, 1, Padded(std::string(kKeysLine)), kStatusAttr);
    return;
  }
  const std::string text = " " + message_;
  io_.screen.video.QPRINT(kKeyRow, 1, Padded(text.substr(0, kWidth)), messageIsError_ ? kErrorAttr : kStatusAttr);
}

}  // namespace velt::ed
