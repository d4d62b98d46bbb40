#pragma once
// Finding a text in the file without regard to case: forward from the
// cursor and round from the top, backward and round from the end, and the
// matches one after another for replacing.  The letters compare through
// tools/common's case fold of the file's reading, the one place that knows
// how they fold, and a text within a field ("port:048") is found only
// inside that field's columns (common/field_search.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/field_search.h"
#include "common/text/text_encoding.h"
#include "text_buffer.h"

namespace velt::ed {

struct Found {
  Position at;           // the line, and the byte of it where the text starts
  bool wrapped = false;  // passed an end of the file and went on from the other
};

// The next place after `cursor` (a line and a byte of it) where the text
// starts: later in the cursor's line, in the lines below, then from the
// top down to the cursor itself.  Nothing when it stands nowhere.
std::optional<Found> FindNext(const TextBuffer& text, const tools::TextMatcher& matcher, Position cursor);

// The place before `cursor` where the text starts, the nearest first:
// earlier in the cursor's line, in the lines above, then from the end of
// the file up to the cursor itself.
std::optional<Found> FindPrevious(const TextBuffer& text, const tools::TextMatcher& matcher, Position cursor);

// The same for a text to be found anywhere in a line.
inline std::optional<Found> FindNext(const TextBuffer& text, std::string_view needle, Position cursor,
                                     tools::Encoding encoding) {
  return FindNext(text, tools::TextMatcher({std::string(needle), nullptr, {}}, encoding), cursor);
}
inline std::optional<Found> FindPrevious(const TextBuffer& text, std::string_view needle, Position cursor,
                                         tools::Encoding encoding) {
  return FindPrevious(text, tools::TextMatcher({std::string(needle), nullptr, {}}, encoding), cursor);
}

// A text to find one place after another, from a given place to the end of
// the file and no further, as replacing walks it.
class Matches {
 public:
  explicit Matches(tools::TextMatcher matcher) : matcher_(std::move(matcher)) {}
  // The first place at or after `from`, or nothing up to the end.
  std::optional<Position> From(const TextBuffer& text, Position from) const;
  // How many bytes the match at byte `at` of `line` takes: as many
  // characters as the text has, whatever their case makes their length.
  std::size_t Length(std::string_view line, std::size_t at) const { return matcher_.Length(line, at); }

 private:
  tools::TextMatcher matcher_;
};

}  // namespace velt::ed
