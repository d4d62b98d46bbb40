#include "find.h"

#include <string>

#include "base/utf8.h"
#include "common/text/case_fold.h"

namespace velt::ed {

namespace {

// The last place in `line` where the folded text starts before byte `before`.
std::size_t FindLastBefore(std::string_view line, std::u32string_view folded, std::size_t before,
                           tools::Encoding encoding) {
  std::size_t last = std::string_view::npos;
  for (std::size_t at = tools::FindCaseFolded(line, folded, 0, encoding); at < before;
       at = tools::FindCaseFolded(line, folded, at + 1, encoding))
    last = at;
  return last;
}

}  // namespace

// The cursor's line is looked at twice: after the cursor first, and from
// its start last, once the search has come round.
std::optional<Found> FindNext(const TextBuffer& text, std::string_view needle, Position cursor,
                              tools::Encoding encoding) {
  const std::u32string folded = tools::CaseFolded(needle, encoding);
  const std::size_t lines = text.LineCount();
  for (std::size_t n = 0; n <= lines; ++n) {
    const std::size_t line = (cursor.line + n) % lines;
    const std::size_t at = tools::FindCaseFolded(text.Text(line), folded, n == 0 ? cursor.col + 1 : 0, encoding);
    if (at != std::string_view::npos) return Found{{line, at}, cursor.line + n >= lines};
  }
  return std::nullopt;
}

// The same the other way: before the cursor in its line first, and after
// it last, from the line's end.
std::optional<Found> FindPrevious(const TextBuffer& text, std::string_view needle, Position cursor,
                                  tools::Encoding encoding) {
  const std::u32string folded = tools::CaseFolded(needle, encoding);
  const std::size_t lines = text.LineCount();
  for (std::size_t n = 0; n <= lines; ++n) {
    const std::size_t line = (cursor.line + lines - n % lines) % lines;
    const std::size_t before = n == 0 ? cursor.col : std::string_view::npos;
    const std::size_t at = FindLastBefore(text.Text(line), folded, before, encoding);
    if (at != std::string_view::npos) return Found{{line, at}, n > cursor.line};
  }
  return std::nullopt;
}

Matches::Matches(std::string_view needle, tools::Encoding encoding)
    : folded_(tools::CaseFolded(needle, encoding)), encoding_(encoding) {}

std::optional<Position> Matches::From(const TextBuffer& text, Position from) const {
  for (std::size_t line = from.line; line < text.LineCount(); ++line) {
    const std::size_t at = tools::FindCaseFolded(text.Text(line), folded_, line == from.line ? from.col : 0, encoding_);
    if (at != std::string_view::npos) return Position{line, at};
  }
  return std::nullopt;
}

// The fold compares code points, one for one.
std::size_t Matches::Length(std::string_view line, std::size_t at) const {
  if (encoding_ == tools::Encoding::PcText) return folded_.size();
  std::size_t end = at;
  for (std::size_t n = 0; n < folded_.size() && end < line.size(); ++n) end += DecodeUtf8(line, end).length;
  return end - at;
}

}  // namespace velt::ed
