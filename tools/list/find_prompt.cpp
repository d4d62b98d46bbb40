/*
 * Edits one line of text on the key row until Enter or ESC ends it. Each round draws the whole
 * prompt again, waits for a key, and changes the text or sounds a tone. Widths are measured in
 * screen cells and deletion goes by characters, so a character of several bytes is handled as one.
 */
#include "find_prompt.h"

#include "common/text/character_look.h"
#include "common/text/text_characters.h"
#include "pc/keys.h"
#include "screen_layout.h"

namespace velt::list {

namespace {

void DrawPrompt(Video& video, std::string_view label, const std::string& text, tools::Encoding typed) {
  // Columns count from 1: after the 7 characters of " Find: " the text starts in column 8.
  const auto at = static_cast<int>(label.size()) + 1;
  video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kPromptAttr);
  video.QPRINT(kKeyRow, 1, label, kPromptAttr);
  tools::DrawLooks(video, kKeyRow, at, tools::LayOut(text, typed, 0, kScreenCols - at), kPromptAttr);
  video.MoveCursor(kKeyRow, at + static_cast<int>(tools::TextCells(text, typed)));
}

bool IsBackspace(unsigned char ch) { return ch == 8 || ch == 127; }
// Tab may stand in a file; other control characters cannot be looked for.
bool IsTypable(unsigned char ch) { return ch >= 32 || ch == '\t'; }
// One character beyond ASCII, as a terminal that sends UTF-8 gives it.
bool IsUtf8Character(const std::string& key) { return key.size() >= 2 && static_cast<unsigned char>(key[0]) >= 0xC2; }

// Where the last character of a text starts.
std::size_t LastCharacter(std::string_view text, tools::Encoding typed) {
  std::size_t start = 0;
  // `start` trails one character behind `at`, so it ends on the last one; an empty text gives 0.
  for (std::size_t at = 0; at < text.size(); at = tools::CharacterEnd(text, at, typed)) start = at;
  return start;
}

}  // namespace

std::optional<std::string> AskFindString(tools::ScreenSession& io, std::string_view label, const std::string& last,
                                         tools::Encoding typed) {
  std::string text = last;
  // While set, the text is still the untouched offer: with "abc" offered, typing x gives "x", but
  // Backspace and then x gives "abx".
  bool offered = !last.empty();
  for (;;) {
    DrawPrompt(io.video, label, text, typed);
    const std::string key = io.WaitKey();
    const auto ch = static_cast<unsigned char>(key[0]);
    // 127 passes IsTypable, so the Backspace test below has to come before the character is added.
    const bool character = key.size() == 1 ? IsTypable(ch) : typed == tools::Encoding::Utf8 && IsUtf8Character(key);
    if (key.size() == 1 && ch == kEnter) {
      if (text.empty()) return std::nullopt;
      return text;
    } else if (key.size() == 1 && ch == kEsc) {
      return std::nullopt;
    } else if (key.size() == 1 && IsBackspace(ch)) {
      // Erases from there to the end, so no part of a UTF-8 character is left behind.
      if (!text.empty()) text.erase(LastCharacter(text, typed));
      offered = false;
    } else if (!character || IsExtended(key)) {
      io.ShortTone();
    } else {
      if (offered) text.clear();
      offered = false;
      // The length is tried with the new key before it is added, so a refused key leaves the text
      // within the limit.
      if (tools::TextCells(text + key, typed) <= kMaxFindLength)
        text += key;
      else
        io.ShortTone();
    }
  }
}

}  // namespace velt::list
