/*
 * Turns a column switch into a KeySpec, and a KeySpec into words. ParseKeySwitch checks the
 * characters and splits at the first comma; ParseColumn then checks each number, and one bad part
 * refuses the whole switch.
 */
#include "key_switch.h"

#include <charconv>

namespace velt::sortf {

namespace {

// Column numbers beyond this are refused rather than risk overflow.
constexpr std::size_t kMaxColumn = 1'000'000'000;

std::optional<std::size_t> ParseColumn(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is no digit, so "/+1,2,3" fails here on its
  // second part, "2,3".
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value < 1 || value > kMaxColumn) return std::nullopt;
  return value;
}

}  // namespace

std::optional<KeySpec> ParseKeySwitch(std::string_view text) {
  if (text.size() < 3 || text[0] != '/' || text[1] != '+') return std::nullopt;
  text.remove_prefix(2);
  for (char c : text) {
    if ((c < '0' || c > '9') && c != ',') return std::nullopt;
  }
  KeySpec key;
  const auto comma = text.find(',');
  // Without a comma, substr takes the whole text: "/+5" leaves last at 0, the end of the line,
  // while "/+5," fails on its empty second number.
  const auto first = ParseColumn(text.substr(0, comma));
  if (!first) return std::nullopt;
  key.first = *first;
  if (comma != std::string_view::npos) {
    const auto last = ParseColumn(text.substr(comma + 1));
    if (!last || *last < key.first) return std::nullopt;
    key.last = *last;
  }
  return key;
}

std::string DescribeColumns(const KeySpec& key) {
  const std::string first = std::to_string(key.first);
  if (key.ToEnd()) return "columns " + first + " to the end of the line";
  if (key.last == key.first) return "column " + first;
  return "columns " + first + " to " + std::to_string(key.last);
}

}  // namespace velt::sortf
