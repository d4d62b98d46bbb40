// The mouse and pastes: a left click puts the cursor on the character
// clicked, the wheel scrolls, and a paste is typed text, never keys.
#include <algorithm>
#include <utility>
#include <variant>

#include "base/utf8.h"
#include "editor.h"
#include "keyboard/typed_text.h"
#include "typed_character.h"

namespace velt::ed {

namespace {

constexpr int kWheelLines = 3;  // for each turn of the mouse wheel

bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }
// A tab may stand in a record; other control bytes are no text.
bool IsText(char ch) {
  const auto b = static_cast<unsigned char>(ch);
  return (b >= 32 && b != 127) || ch == '\t';
}

}  // namespace

void Editor::HandleInput(const InputEvent& input) {
  if (const auto* key = std::get_if<KeyEvent>(&input)) return HandleKey(key->key);
  cutLast_ = false;
  if (const auto* mouse = std::get_if<MouseEvent>(&input)) return HandleMouse(*mouse);
  message_.clear();
  anchor_.reset();
  if (RefusedInView()) return;
  Paste(std::get<PasteEvent>(input).text);
}

// Only the text rows take a click; below the last line is the last line.
// Released on another line than it was pressed on, the left button selects
// the lines between, as Shift with the arrows does; a release beyond the
// text rows counts on the nearest.  The other buttons mean nothing here.
void Editor::HandleMouse(const MouseEvent& mouse) {
  if (mouse.button == MouseButton::WheelDown || mouse.button == MouseButton::WheelUp) {
    message_.clear();
    anchor_.reset();
    return WheelScroll(mouse.button == MouseButton::WheelDown ? kWheelLines : -kWheelLines);
  }
  if (mouse.button != MouseButton::Left || mouse.column < 1 || mouse.column > kScreenCols) return;
  const int row = mouse.row - FirstTextRow();
  const std::size_t lastLine = doc_.text.LineCount() - 1;
  if (!mouse.press) {
    const std::optional<std::size_t> pressed = std::exchange(pressedLine_, std::nullopt);
    const std::size_t line = std::min(top_ + static_cast<std::size_t>(std::clamp(row, 0, TextRows() - 1)), lastLine);
    if (!pressed || line == *pressed) return;
    anchor_ = *pressed;
    return MoveTo(line, ColumnAtCell(line, mouse.column - 1));
  }
  pressedLine_.reset();
  if (row < 0 || row >= TextRows()) return;
  message_.clear();
  anchor_.reset();
  const std::size_t line = std::min(top_ + static_cast<std::size_t>(row), lastLine);
  pressedLine_ = line;
  MoveTo(line, ColumnAtCell(line, mouse.column - 1));
}

// The text moves under the cursor, which keeps its row on the screen, as
// far as the last line can still stand on the bottom row.
void Editor::WheelScroll(int lines) {
  const auto rows = static_cast<std::size_t>(TextRows());
  const std::size_t count = doc_.text.LineCount();
  const std::size_t lowest = std::max(count > rows ? count - rows : 0, top_);
  const auto n = static_cast<std::size_t>(lines < 0 ? -lines : lines);
  const std::size_t top = lines > 0 ? std::min(top_ + n, lowest) : (top_ > n ? top_ - n : 0);
  const std::size_t line = top > top_ ? line_ + (top - top_) : line_ - (top_ - top);
  top_ = top;
  MoveTo(line, col_);
}

// As typed: the characters in the line (overwriting in overwrite mode),
// a line break (CR, LF or CR LF) as Enter, tabs kept, and nothing else a
// key would do; each character stored in the file's reading, and one that
// reading has no code for left out, as typing refuses it.  All of it is
// one step to undo.
void Editor::Paste(std::string_view pasted) {
  const std::string typed = TypedCharacters(pasted, io_.screen.utf8, KeyText::Utf8);
  std::size_t refused = 0;
  history_.BeginGroup(doc_.text);
  for (std::size_t at = 0; at < typed.size();) {
    std::size_t end = at;
    while (end < typed.size() && !IsLineBreak(typed[end])) ++end;
    const std::string text = StoredText(std::string_view(typed).substr(at, end - at), refused);
    if (!text.empty()) TypeText(text);
    if (end == typed.size()) break;
    SplitLine();
    at = end + (typed.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  history_.EndGroup(doc_.text);
  if (refused > 0)
    Say("Not pasted: " + std::to_string(refused) + " character(s) this PC text file (code page 437) has no code for",
        false);
}

// The characters of a piece of a paste (a character beyond ASCII in UTF-8
// where the terminal sends UTF-8, else one byte) that are text, in the
// file's reading; `refused` counts those it has no code for.
std::string Editor::StoredText(std::string_view typed, std::size_t& refused) const {
  std::string text;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t length = io_.screen.utf8 ? velt::DecodeUtf8(typed, at).length : 1;
    const std::string character(typed.substr(at, length));
    at += length;
    if (!IsText(character[0])) continue;
    if (const std::optional<std::string> stored = StoredAs(character, doc_.encoding))
      text += *stored;
    else
      ++refused;
  }
  return text;
}

}  // namespace velt::ed
