// Ctrl-\ and F4 replace a text: asked for on row 25 with its replacement,
// then found at each place from the cursor to the end of the file, where
// the user answers Y (replace), N (skip), A (this one and all the rest) or
// ESC (stop).  Letters compare as finding has them, in any case; the
// replacement goes in as typed, in either mode, and an empty one deletes.
// All the replacements of one command are one step to undo.
#include <optional>
#include <string_view>

#include "base/ascii_case.h"
#include "common/text/text_characters.h"
#include "editor.h"
#include "find.h"
#include "pc/keys.h"

namespace velt::ed {

namespace {

constexpr std::string_view kReplaceLabel = " Replace: ";
constexpr std::string_view kWithLabel = " With: ";
constexpr std::string_view kHereLabel = " Replace this one?   Y yes   N no   A all the rest   ESC stop";
constexpr std::size_t kMaxWithLength = kScreenCols - kWithLabel.size() - 1;

// The column just after `with` once it follows `head`.
std::size_t ColumnAfter(std::string_view head, const std::string& with, tools::Encoding encoding) {
  if (encoding == tools::Encoding::PcText) return head.size() + with.size();
  std::string line(head);
  line += with;
  return tools::ColumnCount(line, encoding);
}

std::string Places(std::size_t count) { return std::to_string(count) + (count == 1 ? " place" : " places"); }

}  // namespace

void Editor::Replace() {
  std::optional<std::string> what = AskFindText(kReplaceLabel);
  if (!what) return;
  lastFind_ = *what;
  std::optional<std::string> with = Ask({kWithLabel, lastReplacement_, doc_.encoding, kMaxWithLength, true});
  if (!with) return;
  lastReplacement_ = *with;
  std::size_t found = 0;
  bool stopped = false;
  const std::size_t replaced = ReplaceMatches(*what, *with, found, stopped);
  if (found == 0) return Say("Not found after the cursor: \"" + *what + "\"", false);
  const std::string count = std::to_string(replaced);
  if (stopped) return Say("Stopped: replaced " + count + " of " + Places(found) + " looked at", false);
  Say("Replaced " + (replaced == found ? "" : count + " of ") + Places(found) + " after the cursor", false);
}

// The search goes on after each replacement, so a replacement that holds
// the text is not replaced again.  The cursor ends after the last one; where
// none was made, where it stood, unless the user stopped at a place.
std::size_t Editor::ReplaceMatches(const std::string& what, const std::string& with, std::size_t& found,
                                   bool& stopped) {
  const Matches matches(tools::TextMatcher(tools::ReadSearchText(what, doc_.records), doc_.encoding));
  const Position before{line_, col_};
  Position after = before;
  Position at{line_, Place(line_, col_).byte};  // a place at the cursor itself counts
  bool all = false;
  std::size_t replaced = 0;
  history_.BeginGroup(doc_.text);
  while (const std::optional<Position> match = matches.From(doc_.text, at)) {
    const std::string_view line = doc_.text.Text(match->line);
    const std::size_t length = matches.Length(line, match->col);
    ++found;
    if (!all) {
      const std::size_t from = tools::ColumnOfByte(line, match->col, doc_.encoding);
      MoveTo(match->line, from);
      mark_ = Mark{match->line, from, tools::ColumnOfByte(line, match->col + length, doc_.encoding)};
      const char answer = AskReplaceHere();
      mark_.reset();
      if (answer == kEsc) {
        stopped = true;
        break;
      }
      if (answer == 'N') {
        at = {match->line, tools::CharacterEnd(line, match->col, doc_.encoding)};
        continue;
      }
      all = answer == 'A';
    }
    after = {match->line, ColumnAfter(line.substr(0, match->col), with, doc_.encoding)};
    history_.Make(doc_.text, TextChange::Replace(match->line, match->col, length, with), before, after);
    at = {match->line, match->col + with.size()};
    ++replaced;
  }
  history_.EndGroup(doc_.text);
  doc_.changed = history_.Changed(doc_.text);
  if (!stopped) MoveTo(after.line, after.col);
  return replaced;
}

// The place stands marked, with the cursor on it; any other key is
// answered with a tone.
char Editor::AskReplaceHere() {
  for (;;) {
    Draw();
    io_.screen.video.QPRINT(kKeyRow, 1, std::string(kHereLabel).append(kScreenCols - kHereLabel.size(), ' '),
                            kStatusAttr);
    const std::string key = WaitKey();
    const char answer = key.size() == 1 ? AsciiUpper(key[0]) : '\0';
    if (answer == 'Y' || answer == 'N' || answer == 'A' || answer == kEsc) return answer;
    Tone();
  }
}

}  // namespace velt::ed
