#include "list/file_patterns.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace velt::list {

namespace {

// Names in `folder` that match `pattern`, sorted.
std::vector<std::string> MatchingNames(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  const bool hiddenToo = !pattern.empty() && pattern[0] == '.';
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (name[0] == '.' && !hiddenToo) continue;
    if (!MatchesPattern(pattern, name)) continue;
    struct stat st {};
    const std::string path = folder + "/" + std::string(name);
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    names.emplace_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsPattern(std::string_view argument) {
  const std::size_t slash = argument.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? argument : argument.substr(slash + 1);
  return name.find_first_of("*?") != std::string_view::npos;
}

std::vector<std::string> ExpandArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    if (!IsPattern(argument)) {
      files.push_back(argument);
      continue;
    }
    const std::size_t slash = argument.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : argument.substr(0, slash + 1);
    const std::string folder = prefix.empty() ? "." : prefix;
    for (std::string& name : MatchingNames(folder, std::string_view(argument).substr(prefix.size())))
      files.push_back(prefix + name);
  }
  return files;
}

}  // namespace velt::list
