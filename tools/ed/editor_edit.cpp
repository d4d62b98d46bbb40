// Changing the text: typing, splitting and joining lines, deleting and
// duplicating them.  The cursor's column counts characters of the file's
// reading; the changes are made in bytes.
#include <algorithm>

#include "base/utf8.h"
#include "common/text/unicode_properties.h"
#include "editor.h"
#include "record_editing.h"
#include "typed_character.h"

namespace velt::ed {

namespace {

bool StartsWithMark(std::string_view text, tools::Encoding encoding) {
  return encoding == tools::Encoding::Utf8 && !text.empty() && tools::IsCombining(velt::DecodeUtf8(text, 0).value);
}

}  // namespace

// A character the file's reading cannot hold is refused, never stored as
// another one.
void Editor::TypeKey(const std::string& key) {
  if (!IsCharacterKey(key)) return Tone();
  const std::optional<std::string> bytes = StoredAs(key, doc_.encoding);
  if (!bytes) {
    Tone();
    return Say("Not typed: this PC text file (code page 437) has no code for that character", false);
  }
  TypeText(*bytes);
}

// `text` is in the file's reading.  Past the line's end the gap is filled
// with blanks.  Overwrite replaces as many characters as are typed, so the
// columns after them stay where they are.  A combining mark at the start
// goes with the character before the cursor, and replaces nothing.
void Editor::TypeText(const std::string& text) {
  const std::string_view line = doc_.text.Text(line_);
  const tools::ColumnPlace place = Place(line_, col_);
  const std::size_t joined = col_ > 0 && StartsWithMark(text, doc_.encoding) ? 1 : 0;
  const std::size_t columns = tools::ColumnCount(text, doc_.encoding) - joined;
  if (insert_ && doc_.records) {
    const RecordEdit edit = TypeInRecord(line, col_, text, columns, doc_.encoding);
    if (edit.kind == RecordEdit::kFull) return SayRegionFull();
    if (edit.kind == RecordEdit::kChange) return ChangeInLine(edit.at, edit.count, edit.bytes, col_ + columns);
  }
  std::size_t over = 0;
  if (!insert_ && place.beyond == 0) over = tools::LocateColumn(line.substr(place.byte), columns, doc_.encoding).byte;
  std::string bytes(place.beyond, ' ');
  bytes += text;
  ChangeInLine(place.byte, over, std::move(bytes), col_ + columns);
}

// The new line takes the old line's ending; the old line gets one of its
// own kind, or the file's kind when it was the last line without one.
void Editor::SplitLine() {
  const std::size_t at = Place(line_, col_).byte;
  Change(TextChange::Split(line_, at, EndingOfABreak(line_)), {line_ + 1, 0});
}

// In overwrite mode Backspace blanks the character to the left instead of
// pulling the rest of the line over, so the record's columns stay; in a
// file of records, insert mode pulls only the rest of the field over.
void Editor::Backspace() {
  if (col_ == 0) {
    if (line_ == 0) return Tone();
    return Change(TextChange::Join(line_ - 1), {line_ - 1, LineLength(line_ - 1)});
  }
  const std::string_view text = doc_.text.Text(line_);
  const tools::ColumnPlace place = Place(line_, col_ - 1);
  if (place.beyond > 0 || place.byte >= text.size()) return MoveTo(line_, col_ - 1);
  if (insert_ && doc_.records) {
    const RecordEdit edit = DeleteInRecord(text, col_ - 1, doc_.encoding);
    if (edit.kind == RecordEdit::kChange) return ChangeInLine(edit.at, edit.count, edit.bytes, col_ - 1);
  }
  const std::size_t end = tools::CharacterEnd(text, place.byte, doc_.encoding);
  ChangeInLine(place.byte, end - place.byte, insert_ || end == text.size() ? "" : " ", col_ - 1);
}

void Editor::DeleteForward() {
  const std::string_view text = doc_.text.Text(line_);
  const tools::ColumnPlace place = Place(line_, col_);
  if (place.beyond == 0 && place.byte < text.size() && insert_ && doc_.records) {
    const RecordEdit edit = DeleteInRecord(text, col_, doc_.encoding);
    if (edit.kind == RecordEdit::kChange) return ChangeInLine(edit.at, edit.count, edit.bytes, col_);
  }
  if (place.beyond == 0 && place.byte < text.size())
    return ChangeInLine(place.byte, tools::CharacterEnd(text, place.byte, doc_.encoding) - place.byte, "", col_);
  if (line_ + 1 >= doc_.text.LineCount()) return Tone();
  Change(TextChange::Join(line_), {line_, col_});
}

// The line goes with its ending.  The last line has none and stands for
// the end of the file, so it is emptied rather than removed.
void Editor::DeleteLine() {
  if (line_ + 1 == doc_.text.LineCount()) {
    const std::size_t bytes = doc_.text.Text(line_).size();
    if (bytes == 0) return Tone();
    return Change(TextChange::Replace(line_, 0, bytes, ""), {line_, col_});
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
