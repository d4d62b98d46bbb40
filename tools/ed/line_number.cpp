/*
 * Trims the blanks, tells a line number from other text and adds up its digits, stopping at the
 * largest size_t instead of wrapping round.
 */
#include "line_number.h"

#include <limits>

namespace velt::ed {

LineNumber ReadLineNumber(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  LineNumber number{LineNumber::kNotANumber, 0, std::string(typed)};
  const bool negative = typed.starts_with('-');
  const std::string_view digits = typed.substr(negative ? 1 : 0);
  // A lone minus sign leaves no digits, so it stays kNotANumber.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return number;
  constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
  std::size_t value = 0;
  for (const char digit : digits) {
    const auto d = static_cast<std::size_t>(digit - '0');
    // Tested before multiplying, as the product could wrap; once at kMost, value stays there
    // whatever digits follow.
    value = value > (kMost - d) / 10 ? kMost : value * 10 + d;
  }
  number.kind = negative || value == 0 ? LineNumber::kBelowOne : LineNumber::kLine;
  number.line = value;
  return number;
}

}  // namespace velt::ed
