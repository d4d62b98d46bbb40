// Ctrl-F and F7 ask for a text on row 25 and move the cursor to where it
// stands next, Ctrl-B and Shift-F7 to where it stood before; Ctrl-N looks
// for the same text again, the same way.  In a file of records "port:048"
// is looked for within the port's columns only.  Ctrl-G and Ctrl-L go to a line
// by its number.
#include <optional>
#include <string_view>

#include "common/text/character_look.h"
#include "editor.h"
#include "find.h"
#include "line_number.h"

namespace velt::ed {

namespace {

constexpr std::string_view kFindLabel = " Find: ";
constexpr std::string_view kFindBackLabel = " Find backward: ";
constexpr std::string_view kLineLabel = " Go to line: ";
// The text and the cursor after it fit on the row.
constexpr std::size_t kMaxFindLength = kScreenCols - kFindLabel.size() - 1;
constexpr std::size_t kMaxNumberLength = 24;

}  // namespace

void Editor::Find(bool ask, Way way) {
  if (way != Way::AsBefore) findBackward_ = way == Way::Backward;
  if (ask || lastFind_.empty()) {
    std::optional<std::string> text = AskFindText(findBackward_ ? kFindBackLabel : kFindLabel);
    if (!text) return;
    lastFind_ = std::move(*text);
  }
  const Position cursor{line_, Place(line_, col_).byte};
  const tools::SearchText search = tools::ReadSearchText(lastFind_, doc_.records);
  const tools::TextMatcher matcher(search, doc_.encoding);
  const std::optional<Found> found =
      findBackward_ ? FindPrevious(doc_.text, matcher, cursor) : FindNext(doc_.text, matcher, cursor);
  const std::string note = search.note.empty() ? "" : " (" + search.note + ")";
  // A long text may not fit on the row: the verdict goes first.
  if (!found) return Say("Not found: \"" + lastFind_ + "\"" + note, false);
  const std::string_view line = doc_.text.Text(found->at.line);
  MoveTo(found->at.line, tools::ColumnOfByte(line, found->at.col, doc_.encoding));
  if (!found->wrapped) {
    if (!note.empty()) Say("Found \"" + search.text + "\"" + note, false);
    return;
  }
  Say(std::string(findBackward_ ? "Passed the top of the file and went on from the end"
                                : "Passed the end of the file and went on from the top") +
          note,
      false);
}

// The last text is offered for editing.  Enter takes the text, ESC or an
// empty text leaves without looking.  What is typed is kept in the file's
// reading, as the text it is looked for in; a character that reading has
// no code for is refused.
std::optional<std::string> Editor::AskFindText(std::string_view label) {
  std::optional<std::string> text = Ask({label, lastFind_, doc_.encoding, kMaxFindLength, true});
  if (!text || text->empty()) return std::nullopt;
  return text;
}

// The line goes to the middle of the screen, the cursor to its start.  A
// number past the end goes to the last line; one that names no line says
// why and moves nothing.
void Editor::GoToLine() {
  const std::optional<std::string> typed = Ask({kLineLabel, {}, doc_.encoding, kMaxNumberLength});
  if (!typed || typed->find_first_not_of(' ') == std::string::npos) return;
  const LineNumber number = ReadLineNumber(*typed);
  const std::size_t lines = doc_.text.LineCount();
  switch (number.kind) {
    case LineNumber::kNotANumber: return Say("Not a line number: \"" + *typed + "\"", false);
    case LineNumber::kBelowOne: return Say("There is no line " + number.text + ": the first line is 1", false);
    case LineNumber::kLine: break;
  }
  if (number.line > lines) {
    JumpTo(lines - 1, 0);
    return Say("Line " + number.text + " is past the end: this is the last line, " + std::to_string(lines), false);
  }
  JumpTo(number.line - 1, 0);
}

}  // namespace velt::ed
