// Ctrl-F and F7 ask for a text on row 25 and move the cursor to where it
// stands next; Ctrl-N looks for the same text again.
#include <optional>
#include <string_view>

#include "editor.h"
#include "find.h"
#include "platform/keys.h"

namespace velt::ed {

namespace {

constexpr std::string_view kFindLabel = " Find: ";
// The text and the cursor after it fit on the row.
constexpr std::size_t kMaxFindLength = kScreenCols - kFindLabel.size() - 1;

bool IsBackspace(unsigned char ch) { return ch == 8 || ch == 127; }
// A Tab may stand in a line; other control characters cannot be looked for.
bool IsTypable(unsigned char ch) { return ch >= 32 || ch == '\t'; }

}  // namespace

void Editor::Find(bool ask) {
  if (ask || lastFind_.empty()) {
    std::optional<std::string> text = AskFindText();
    if (!text) return;
    lastFind_ = std::move(*text);
  }
  const std::optional<Found> found = FindNext(doc_.text, lastFind_, {line_, col_});
  // A long text may not fit on the row: the verdict goes first.
  if (!found) return Say("Not found: \"" + lastFind_ + "\"", false);
  MoveTo(found->at.line, found->at.col);
  if (found->wrapped) Say("Passed the end of the file and went on from the top", false);
}

// The last text is offered for editing.  Enter takes the text, ESC or an
// empty text leaves without looking.
std::optional<std::string> Editor::AskFindText() {
  std::string text = lastFind_;
  for (;;) {
    Draw();
    Video& video = io_.screen.video;
    video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kStatusAttr);
    video.QPRINT(kKeyRow, 1, kFindLabel, kStatusAttr);
    video.QPRINT(kKeyRow, static_cast<int>(kFindLabel.size()) + 1, text, kStatusAttr);
    video.MoveCursor(kKeyRow, static_cast<int>(kFindLabel.size() + text.size()) + 1);
    const std::string key = WaitKey();
    if (key.size() != 1) {
      Tone();
      continue;
    }
    const auto ch = static_cast<unsigned char>(key[0]);
    if (ch == kEnter) return text.empty() ? std::nullopt : std::optional<std::string>(text);
    if (ch == kEsc) return std::nullopt;
    if (IsBackspace(ch) && !text.empty()) {
      text.pop_back();
    } else if (IsTypable(ch) && text.size() < kMaxFindLength) {
      text.push_back(key[0]);
    } else {
      Tone();
    }
  }
}

}  // namespace velt::ed
