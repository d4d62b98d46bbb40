#include "find.h"

#include <string>

#include "common/cp437_case.h"

namespace velt::ed {

namespace {

unsigned char Fold(char ch) { return tools::Cp437Upper(ch); }

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = static_cast<char>(Fold(ch));
  return folded;
}

// `folded` is the needle with its case folded already.
std::size_t FindFolded(std::string_view text, std::string_view folded, std::size_t from) {
  if (folded.empty() || folded.size() > text.size() || from > text.size() - folded.size())
    return std::string_view::npos;
  const auto first = static_cast<unsigned char>(folded[0]);
  const std::size_t last = text.size() - folded.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (Fold(text[i]) != first) continue;
    std::size_t k = 1;
    while (k < folded.size() && Fold(text[i + k]) == static_cast<unsigned char>(folded[k])) ++k;
    if (k == folded.size()) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t FindCaseBlind(std::string_view text, std::string_view needle, std::size_t from) {
  return FindFolded(text, Folded(needle), from);
}

// The cursor's line is looked at twice: after the cursor first, and from
// its start last, once the search has come round.
std::optional<Found> FindNext(const TextBuffer& text, std::string_view needle, Position cursor) {
  const std::string folded = Folded(needle);
  const std::size_t lines = text.LineCount();
  for (std::size_t n = 0; n <= lines; ++n) {
    const std::size_t line = (cursor.line + n) % lines;
    const std::size_t at = FindFolded(text.Text(line), folded, n == 0 ? cursor.col + 1 : 0);
    if (at != std::string_view::npos) return Found{{line, at}, cursor.line + n >= lines};
  }
  return std::nullopt;
}

}  // namespace velt::ed
