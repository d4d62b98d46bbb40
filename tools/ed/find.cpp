#include "find.h"

namespace velt::ed {

// The cursor's line is looked at twice: after the cursor first, and from
// its start last, once the search has come round.
std::optional<Found> FindNext(const TextBuffer& text, const tools::TextMatcher& matcher, Position cursor) {
  if (matcher.empty()) return std::nullopt;
  const std::size_t lines = text.LineCount();
  for (std::size_t n = 0; n <= lines; ++n) {
    const std::size_t line = (cursor.line + n) % lines;
    const std::size_t at = matcher.FindIn(text.Text(line), n == 0 ? cursor.col + 1 : 0);
    if (at != std::string_view::npos) return Found{{line, at}, cursor.line + n >= lines};
  }
  return std::nullopt;
}

// The same the other way: before the cursor in its line first, and after
// it last, from the line's end.
std::optional<Found> FindPrevious(const TextBuffer& text, const tools::TextMatcher& matcher, Position cursor) {
  if (matcher.empty()) return std::nullopt;
  const std::size_t lines = text.LineCount();
  for (std::size_t n = 0; n <= lines; ++n) {
    const std::size_t line = (cursor.line + lines - n % lines) % lines;
    const std::size_t before = n == 0 ? cursor.col : std::string_view::npos;
    const std::size_t at = matcher.FindLastIn(text.Text(line), before);
    if (at != std::string_view::npos) return Found{{line, at}, n > cursor.line};
  }
  return std::nullopt;
}

std::optional<Position> Matches::From(const TextBuffer& text, Position from) const {
  if (matcher_.empty()) return std::nullopt;
  for (std::size_t line = from.line; line < text.LineCount(); ++line) {
    const std::size_t at = matcher_.FindIn(text.Text(line), line == from.line ? from.col : 0);
    if (at != std::string_view::npos) return Position{line, at};
  }
  return std::nullopt;
}

}  // namespace velt::ed
