// Every change to the text goes through the undo history; Ctrl-U and
// Ctrl-R walk it back and forth.  Whether the text reads as changed comes
// from the history, so undoing to the opened text makes it unchanged.
#include "editor.h"

namespace velt::ed {

void Editor::ChangeInLine(std::size_t at, std::size_t count, std::string bytes, std::size_t newCol) {
  history_.Type(doc_.text, TextChange::Replace(line_, at, count, std::move(bytes)), {line_, col_}, {line_, newCol});
  doc_.changed = history_.Changed(doc_.text);
  MoveTo(line_, newCol);
}

void Editor::Change(TextChange change, Position after) {
  history_.Make(doc_.text, std::move(change), {line_, col_}, after);
  doc_.changed = history_.Changed(doc_.text);
  MoveTo(after.line, after.col);
}

void Editor::Undo() {
  const std::optional<Position> to = history_.Undo(doc_.text);
  if (!to) return Say("Nothing to undo", false);
  doc_.changed = history_.Changed(doc_.text);
  MoveTo(to->line, to->col);
}

void Editor::Redo() {
  const std::optional<Position> to = history_.Redo(doc_.text);
  if (!to) return Say("Nothing to redo", false);
  doc_.changed = history_.Changed(doc_.text);
  MoveTo(to->line, to->col);
}

}  // namespace velt::ed
