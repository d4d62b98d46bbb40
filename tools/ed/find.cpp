#include "find.h"

#include <string>

#include "common/case_fold.h"

namespace velt::ed {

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

}  // namespace velt::ed
