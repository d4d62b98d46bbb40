// The questions asked on row 25: a label and a text offered for editing;
// characters are typed at its end, Backspace takes the last one back,
// Enter answers, ESC backs out.
#include "common/text/character_look.h"
#include "common/text/text_characters.h"
#include "editor.h"
#include "pc/keys.h"
#include "typed_character.h"

namespace velt::ed {

namespace {

bool IsBackspace(const std::string& key) { return key.size() == 1 && (key[0] == 8 || key[0] == 127); }

// Where the last character of a text starts.
std::size_t LastCharacter(std::string_view text, tools::Encoding encoding) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); at = tools::CharacterEnd(text, at, encoding)) start = at;
  return start;
}

}  // namespace

// A text longer than the row shows its end, where the typing is.
void Editor::DrawQuestion(const Question& question, const std::string& text) {
  Video& video = io_.screen.video;
  const auto label = static_cast<int>(question.label.size());
  const auto room = static_cast<std::size_t>(kScreenCols - label - 1);
  std::string_view shown = text;
  for (std::size_t cells = tools::TextCells(shown, question.encoding); cells > room;) {
    const std::size_t end = tools::CharacterEnd(shown, 0, question.encoding);
    cells -= tools::TextCells(shown.substr(0, end), question.encoding);
    shown.remove_prefix(end);
  }
  video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kStatusAttr);
  video.QPRINT(kKeyRow, 1, question.label, kStatusAttr);
  tools::DrawLooks(video, kKeyRow, label + 1, tools::LayOut(shown, question.encoding, 0, room), kStatusAttr);
  video.MoveCursor(kKeyRow, label + static_cast<int>(tools::TextCells(shown, question.encoding)) + 1);
}

// What is typed is kept in the question's reading; a character that
// reading has no code for is refused, as is one past the longest text.
std::optional<std::string> Editor::Ask(const Question& question) {
  std::string text = question.offered;
  for (;;) {
    Draw();
    DrawQuestion(question, text);
    const std::string key = WaitKey();
    if (key.size() == 1 && key[0] == kEnter) return text;
    if (key.size() == 1 && key[0] == kEsc) return std::nullopt;
    const bool typable = (question.tabs && key == "\t") || IsCharacterKey(key);
    const std::optional<std::string> typed = typable ? StoredAs(key, question.encoding) : std::nullopt;
    if (IsBackspace(key) && !text.empty()) {
      text.erase(LastCharacter(text, question.encoding));
    } else if (typed && tools::TextCells(text + *typed, question.encoding) <= question.longest) {
      text += *typed;
    } else {
      Tone();
    }
  }
}

}  // namespace velt::ed
