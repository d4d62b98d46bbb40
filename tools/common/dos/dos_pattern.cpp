/*
 * Matches names against patterns of * and ?, and lists a folder by putting each entry's name
 * through that matcher. A folder that cannot be opened gives an empty list, the same as one
 * without matches.
 */
#include "common/dos/dos_pattern.h"

#include <dirent.h>

#include "base/ascii_case.h"

namespace velt::tools {

bool MatchesDosPattern(std::string_view pattern, std::string_view name, NameCase name_case) {
  const auto same = [name_case](char p, char n) {
    return name_case == NameCase::Blind ? AsciiUpper(p) == AsciiUpper(n) : p == n;
  };
  // Greedy matching with one backtrack point, the last star seen.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // The last star takes one character more and the rest is tried again. With *ab and aab, b
      // fails on the second a, so matching restarts there and succeeds.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Leftover stars may stand for nothing, but a leftover ? needs a character, so a? does not match
  // a.
  return p == pattern.size();
}

std::vector<std::string> MatchingNames(const std::string& folder, std::string_view pattern, NameCase name_case) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  const bool hidden_too = pattern.starts_with(".");
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (name.starts_with(".") && !hidden_too) continue;
    if (MatchesDosPattern(pattern, name, name_case)) names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace velt::tools
