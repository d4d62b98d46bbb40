// Changing the text: typing, splitting and joining lines, deleting.
#include <algorithm>

#include "editor.h"

namespace velt::ed {

std::string& Editor::EditLine(std::size_t line) {
  doc_.changed = true;
  return doc_.text.Edit(line);
}

// Past the line's end the gap is filled with blanks.  Overwrite replaces
// the byte under the cursor, so the columns after it stay where they are.
void Editor::TypeChar(char ch) {
  std::string& text = EditLine(line_);
  if (text.size() < col_) text.resize(col_, ' ');
  if (insert_ || col_ == text.size())
    text.insert(col_, 1, ch);
  else
    text[col_] = ch;
  MoveTo(line_, col_ + 1);
}

// The new line takes the old line's ending; the old line gets one of its
// own kind, or the file's kind when it was the last line without one.
void Editor::SplitLine() {
  TextBuffer& text = doc_.text;
  std::string& current = EditLine(line_);
  const std::size_t at = std::min(col_, current.size());
  std::string rest = current.substr(at);
  current.resize(at);
  const Ending ending = text.EndingOf(line_);
  text.SetEnding(line_, ending == Ending::None ? text.DefaultEnding() : ending);
  text.InsertLine(line_ + 1, std::move(rest), ending);
  MoveTo(line_ + 1, 0);
}

// The line below is appended to `line`, which takes over its ending.
void Editor::JoinWithNext(std::size_t line) {
  TextBuffer& text = doc_.text;
  const std::string next(text.Text(line + 1));
  const Ending ending = text.EndingOf(line + 1);
  EditLine(line).append(next);
  text.SetEnding(line, ending);
  text.EraseLine(line + 1);
}

// In overwrite mode Backspace blanks the byte to the left instead of
// pulling the rest of the line over, so the record's columns stay.
void Editor::Backspace() {
  if (col_ == 0) {
    if (line_ == 0) return Tone();
    const std::size_t joinAt = LineLength(line_ - 1);
    JoinWithNext(line_ - 1);
    return MoveTo(line_ - 1, joinAt);
  }
  const std::size_t at = col_ - 1;
  if (at < LineLength(line_)) {
    std::string& text = EditLine(line_);
    if (insert_ || at + 1 == text.size())
      text.erase(at, 1);
    else
      text[at] = ' ';
  }
  MoveTo(line_, at);
}

void Editor::DeleteForward() {
  if (col_ < LineLength(line_)) {
    EditLine(line_).erase(col_, 1);
    return;
  }
  if (line_ + 1 >= doc_.text.LineCount()) return Tone();
  JoinWithNext(line_);
}

// The line goes with its ending.  The last line has none and stands for
// the end of the file, so it is emptied rather than removed.
void Editor::DeleteLine() {
  TextBuffer& text = doc_.text;
  if (line_ + 1 == text.LineCount()) {
    if (text.Text(line_).empty()) return Tone();
    EditLine(line_).clear();
    return MoveTo(line_, col_);
  }
  doc_.changed = true;
  text.EraseLine(line_);
  MoveTo(line_, col_);
}

}  // namespace velt::ed
