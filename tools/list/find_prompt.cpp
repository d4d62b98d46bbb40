#include "find_prompt.h"

#include <string_view>

#include "pc/keys.h"
#include "screen_layout.h"

namespace velt::list {

namespace {

constexpr std::string_view kLabel = " Find: ";

void DrawPrompt(Video& video, const std::string& text) {
  video.QFILL(kKeyRow, 1, 1, kScreenCols, ' ', kPromptAttr);
  video.QPRINT(kKeyRow, 1, kLabel, kPromptAttr);
  video.QPRINT(kKeyRow, static_cast<int>(kLabel.size()) + 1, text, kPromptAttr);
  video.MoveCursor(kKeyRow, static_cast<int>(kLabel.size() + text.size()) + 1);
}

bool IsBackspace(unsigned char ch) { return ch == 8 || ch == 127; }
// Tab may stand in a file; other control characters cannot be looked for.
bool IsTypable(unsigned char ch) { return ch >= 32 || ch == '\t'; }

}  // namespace

std::optional<std::string> AskFindString(tools::ScreenSession& io, const std::string& last) {
  std::string text = last;
  bool offered = !last.empty();
  for (;;) {
    DrawPrompt(io.video, text);
    const std::string key = io.WaitKey();
    const auto ch = static_cast<unsigned char>(key[0]);
    if (IsExtended(key) || key.size() != 1) {
      io.ShortTone();
    } else if (ch == kEnter) {
      if (text.empty()) return std::nullopt;
      return text;
    } else if (ch == kEsc) {
      return std::nullopt;
    } else if (IsBackspace(ch)) {
      if (!text.empty()) text.pop_back();
      offered = false;
    } else if (!IsTypable(ch)) {
      io.ShortTone();
    } else {
      if (offered) text.clear();
      offered = false;
      if (text.size() < kMaxFindLength) text.push_back(static_cast<char>(ch));
      else io.ShortTone();
    }
  }
}

}  // namespace velt::list
