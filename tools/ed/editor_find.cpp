// Ctrl-F and F7 ask for a text on row 25 and move the cursor to where it
// stands next; Ctrl-N looks for the same text again.
#include <optional>
#include <string_view>

#include "common/character_look.h"
#include "editor.h"
#include "find.h"
#include "pc/keys.h"
#include "typed_character.h"

namespace velt::ed {

namespace {

constexpr std::string_view kFindLabel = " Find: ";
// The text and the cursor after it fit on the row.
constexpr std::size_t kMaxFindLength = kScreenCols - kFindLabel.size() - 1;

bool IsBackspace(unsigned char ch) { return ch == 8 || ch == 127; }

// Where the last character of a text starts.
std::size_t LastCharacter(std::string_view text, tools::Encoding encoding) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); at = tools::CharacterEnd(text, at, encoding)) start = at;
  return start;
}

}  // namespace

void Editor::Find(bool ask) {
  if (ask || lastFind_.empty()) {
    std::optional<std::string> text = AskFindText();
    if (!text) return;
    lastFind_ = std::move(*text);
  }
  const std::optional<Found> found = FindNext(doc_.text, lastFind_, {line_, Place(line_, col_).byte}, doc_.encoding);
  // A long text may not fit on the row: the verdict goes first.
  if (!found) return Say("Not found: \"" + lastFind_ + "\"", false);
  const std::string_view line = doc_.text.Text(found->at.line);
  MoveTo(found->at.line, tools::ColumnOfByte(line, found->at.col, doc_.encoding));
  if (found->wrapped) Say("Passed the end of the file and went on from the top", false);
}

// The last text is offered for editing.  Enter takes the text, ESC or an
// empty text leaves without looking.  What is typed is kept in the file's
// reading, as the text it is looked for in; a character that reading has
// no code for is refused.
std::optional<std::string> Editor::AskFindText() {
  std::string text = lastFind_;
  const tools::Encoding encoding = doc_.encoding;
  for (;;) {
    Draw();
    Video& video = io_.screen.video;
    const auto label = static_cast<int>(kFindLabel.size());
    video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kStatusAttr);
    video.QPRINT(kKeyRow, 1, kFindLabel, kStatusAttr);
    tools::DrawLooks(video, kKeyRow, label + 1, tools::LayOut(text, encoding, 0, kMaxFindLength), kStatusAttr);
    video.MoveCursor(kKeyRow, label + static_cast<int>(tools::TextCells(text, encoding)) + 1);
    const std::string key = WaitKey();
    const auto ch = static_cast<unsigned char>(key[0]);
    const std::optional<std::string> typed =
        key == "\t" || IsCharacterKey(key) ? StoredAs(key, encoding) : std::nullopt;
    if (key.size() == 1 && ch == kEnter) return text.empty() ? std::nullopt : std::optional<std::string>(text);
    if (key.size() == 1 && ch == kEsc) return std::nullopt;
    if (key.size() == 1 && IsBackspace(ch) && !text.empty()) {
      text.erase(LastCharacter(text, encoding));
    } else if (typed && tools::TextCells(text + *typed, encoding) <= kMaxFindLength) {
      text += *typed;
    } else {
      Tone();
    }
  }
}

}  // namespace velt::ed
