/*
 * Builds line changes and carries them out on a TextBuffer. ApplyChange saves what a change will
 * destroy, makes the change and returns the opposite kind filled with what it saved: Replace is
 * undone by Replace, Split by Join, Insert by Erase. The places in a returned change fit the text
 * only as that change left it, so changes must be taken back in reverse order.
 */
#include "text_change.h"

#include <utility>

namespace velt::ed {

TextChange TextChange::Replace(std::size_t line, std::size_t at, std::size_t count, std::string text) {
  TextChange change;
  change.line = line;
  change.at = at;
  change.count = count;
  change.text = std::move(text);
  return change;
}

TextChange TextChange::Split(std::size_t line, std::size_t at, Ending firstEnding) {
  TextChange change;
  change.kind = Kind::Split;
  change.line = line;
  change.at = at;
  change.ending = firstEnding;
  return change;
}

TextChange TextChange::Join(std::size_t line) {
  TextChange change;
  change.kind = Kind::Join;
  change.line = line;
  return change;
}

TextChange TextChange::Insert(std::size_t line, std::string text, Ending ending) {
  TextChange change;
  change.kind = Kind::Insert;
  change.line = line;
  change.text = std::move(text);
  change.ending = ending;
  return change;
}

TextChange TextChange::Erase(std::size_t line) {
  TextChange change;
  change.kind = Kind::Erase;
  change.line = line;
  return change;
}

TextChange ApplyChange(TextBuffer& text, TextChange change) {
  const std::size_t line = change.line;
  switch (change.kind) {
    case TextChange::Kind::Replace: {
      std::string& bytes = text.Edit(line);
      std::string gone = bytes.substr(change.at, change.count);
      bytes.replace(change.at, change.count, change.text);
      // The undo counts the bytes that came, not those that went: "xyz" put over 2 bytes at 4
      // gives back a Replace of 3 bytes at 4 by the old 2.
      return TextChange::Replace(line, change.at, change.text.size(), std::move(gone));
    }
    case TextChange::Kind::Split: {
      std::string& first = text.Edit(line);
      std::string second = first.substr(change.at);
      first.resize(change.at);
      // Read before SetEnding overwrites it. `first` must not be used after InsertLine, which may
      // move the buffer's strings.
      const Ending own = text.EndingOf(line);
      text.SetEnding(line, change.ending);
      text.InsertLine(line + 1, std::move(second), own);
      return TextChange::Join(line);
    }
    case TextChange::Kind::Join: {
      const std::size_t at = text.Text(line).size();
      const Ending first = text.EndingOf(line);
      // A copy, since Edit may add a string to the buffer and so move the one a view points into.
      const std::string second(text.Text(line + 1));
      text.Edit(line).append(second);
      text.SetEnding(line, text.EndingOf(line + 1));
      text.EraseLine(line + 1);
      return TextChange::Split(line, at, first);
    }
    case TextChange::Kind::Insert:
      text.InsertLine(line, std::move(change.text), change.ending);
      return TextChange::Erase(line);
    case TextChange::Kind::Erase: {
      std::string gone(text.Text(line));
      const Ending ending = text.EndingOf(line);
      text.EraseLine(line);
      return TextChange::Insert(line, std::move(gone), ending);
    }
  }
  return change;
}

}  // namespace velt::ed
