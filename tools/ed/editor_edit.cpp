// Changing the text: typing, splitting and joining lines, deleting and
// duplicating them.
#include <algorithm>

#include "editor.h"

namespace velt::ed {

void Editor::TypeChar(char ch) { TypeText(std::string(1, ch)); }

// Past the line's end the gap is filled with blanks.  Overwrite replaces
// the bytes under the text, so the columns after it stay where they are.
void Editor::TypeText(const std::string& text) {
  const std::size_t length = LineLength(line_);
  const std::size_t at = std::min(col_, length);
  std::string bytes(col_ - at, ' ');
  bytes += text;
  const std::size_t over = insert_ ? 0 : std::min(text.size(), length - at);
  ChangeInLine(at, over, std::move(bytes), col_ + text.size());
}

// The new line takes the old line's ending; the old line gets one of its
// own kind, or the file's kind when it was the last line without one.
void Editor::SplitLine() {
  const std::size_t at = std::min(col_, LineLength(line_));
  Change(TextChange::Split(line_, at, EndingOfABreak(line_)), {line_ + 1, 0});
}

// In overwrite mode Backspace blanks the byte to the left instead of
// pulling the rest of the line over, so the record's columns stay.
void Editor::Backspace() {
  if (col_ == 0) {
    if (line_ == 0) return Tone();
    return Change(TextChange::Join(line_ - 1), {line_ - 1, LineLength(line_ - 1)});
  }
  const std::size_t at = col_ - 1;
  const std::size_t length = LineLength(line_);
  if (at >= length) return MoveTo(line_, at);
  ChangeInLine(at, 1, insert_ || at + 1 == length ? "" : " ", at);
}

void Editor::DeleteForward() {
  if (col_ < LineLength(line_)) return ChangeInLine(col_, 1, "", col_);
  if (line_ + 1 >= doc_.text.LineCount()) return Tone();
  Change(TextChange::Join(line_), {line_, col_});
}

// The line goes with its ending.  The last line has none and stands for
// the end of the file, so it is emptied rather than removed.
void Editor::DeleteLine() {
  if (line_ + 1 == doc_.text.LineCount()) {
    if (LineLength(line_) == 0) return Tone();
    return Change(TextChange::Replace(line_, 0, LineLength(line_), ""), {line_, col_});
  }
  Change(TextChange::Erase(line_), {line_, col_});
}

// The copy goes in above and the cursor down onto the line below, which
// keeps the line's ending: so the last line's copy gets an ending of its
// own and the file still ends as it did.
void Editor::DuplicateLine() {
  Change(TextChange::Insert(line_, std::string(doc_.text.Text(line_)), EndingOfABreak(line_)), {line_ + 1, col_});
}

// The ending a line gets when a break follows it: its own, or the file's
// kind when it was the last line without one.
Ending Editor::EndingOfABreak(std::size_t line) const {
  const Ending ending = doc_.text.EndingOf(line);
  return ending == Ending::None ? doc_.text.DefaultEnding() : ending;
}

}  // namespace velt::ed
