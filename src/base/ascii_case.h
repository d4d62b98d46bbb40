#pragma once
// Case folding of the ASCII letters only: keys, switches and environment
// values are compared so, whatever the locale and whatever bytes above 127
// they carry.
#include <string>
#include <string_view>

namespace velt {

constexpr char AsciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
constexpr char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = AsciiUpper(ch);
  return out;
}
inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = AsciiLower(ch);
  return out;
}

}  // namespace velt
