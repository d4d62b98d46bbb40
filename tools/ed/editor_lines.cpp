// Whole lines moved about: Shift with Up or Down selects lines from where
// it started to the cursor's; Ctrl-K cuts the cursor's line (or the
// selection) into the editor's clipboard of lines, and several Ctrl-K in a
// row gather their lines there together; Ctrl-C copies them; Ctrl-P puts
// the clipboard's lines in above the cursor's line.  Each cut and each
// paste is one step to undo; Ctrl-Y deletes a line without the clipboard.
#include <algorithm>
#include <iterator>

#include "editor.h"
#include "pc/keys.h"

namespace velt::ed {

namespace {

std::string Lines(std::size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

}  // namespace

void Editor::Select(unsigned char scan) {
  if (!anchor_) anchor_ = line_;
  const std::size_t last = doc_.text.LineCount() - 1;
  MoveTo(scan == kScanShiftUp ? (line_ > 0 ? line_ - 1 : 0) : std::min(line_ + 1, last), col_);
}

// The lines to cut or copy: the selection, or the cursor's line.  The empty
// line after the file's last line break is the end of the file, not a line
// of it.
std::optional<std::pair<std::size_t, std::size_t>> Editor::LinesToTake() {
  auto [first, last] = Selection().value_or(std::pair{line_, line_});
  anchor_.reset();
  const bool atTheEnd = last + 1 == doc_.text.LineCount() && doc_.text.Text(last).empty();
  if (atTheEnd && first == last) return std::nullopt;
  if (atTheEnd) --last;
  return std::pair{first, last};
}

std::vector<CutLine> Editor::LinesOf(std::size_t first, std::size_t last) const {
  std::vector<CutLine> lines;
  lines.reserve(last - first + 1);
  for (std::size_t n = first; n <= last; ++n) lines.push_back({std::string(doc_.text.Text(n)), doc_.text.EndingOf(n)});
  return lines;
}

// The file's last line has no ending and stands for the end of the file, so
// it is emptied rather than removed, as Ctrl-Y has it.
void Editor::CutLines(bool gathering) {
  const std::optional<std::pair<std::size_t, std::size_t>> lines = LinesToTake();
  cutLast_ = gathering;
  if (!lines) {
    Tone();
    return Say("Nothing to cut here: this is the end of the file", false);
  }
  const auto [first, last] = *lines;
  std::vector<CutLine> cut = LinesOf(first, last);
  if (!gathering) clipboard_.clear();
  clipboard_.insert(clipboard_.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
  history_.BeginGroup(doc_.text);
  for (std::size_t n = first; n <= last; ++n) {
    if (first + 1 < doc_.text.LineCount())
      Change(TextChange::Erase(first), {first, col_});
    else
      Change(TextChange::Replace(first, 0, doc_.text.Text(first).size(), ""), {first, col_});
  }
  history_.EndGroup(doc_.text);
  cutLast_ = true;
  Say("Cut " + Lines(clipboard_.size()) + "; Ctrl-P puts " + (clipboard_.size() == 1 ? "it" : "them") +
          " in above the cursor's line",
      false);
}

void Editor::CopyLines() {
  const std::optional<std::pair<std::size_t, std::size_t>> lines = LinesToTake();
  if (!lines) {
    Tone();
    return Say("Nothing to copy here: this is the end of the file", false);
  }
  clipboard_ = LinesOf(lines->first, lines->second);
  Say("Copied " + Lines(clipboard_.size()) + "; Ctrl-P puts " + (clipboard_.size() == 1 ? "it" : "them") +
          " in above the cursor's line",
      false);
}

// The lines go in above the cursor's line, each with its own ending; one
// cut from the end of the file, where it had none, gets the file's kind.
// The cursor stays on its line, below them.
void Editor::PasteLines() {
  if (clipboard_.empty()) return Say("Nothing to paste: Ctrl-K cuts a line, and Ctrl-C copies one", false);
  const std::size_t start = line_;
  history_.BeginGroup(doc_.text);
  for (std::size_t i = 0; i < clipboard_.size(); ++i) {
    const CutLine& line = clipboard_[i];
    const Ending ending = line.ending == Ending::None ? doc_.text.DefaultEnding() : line.ending;
    Change(TextChange::Insert(start + i, line.text, ending), {start + i + 1, col_});
  }
  history_.EndGroup(doc_.text);
  Say("Pasted " + Lines(clipboard_.size()), false);
}

}  // namespace velt::ed
