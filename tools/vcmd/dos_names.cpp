#include "dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "atomic_file.h"
#include "command_line.h"

namespace velt::vcmd {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool matches_pattern(std::string_view pattern, std::string_view name) {
  // Greedy matching with one backtrack point, the last star seen.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string find_existing(const std::string& path) {
  if (exists(path)) return path;
  const std::string folder = tools::folder_of(path);
  const std::string wanted = upper(base_of(path));
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (upper(entry->d_name) == wanted) {
      found = entry->d_name;
      ++matches;
    }
  }
  ::closedir(dir);
  if (matches != 1) return {};
  return path.find('/') == std::string::npos ? found : folder + "/" + found;
}

std::string target_for_writing(const std::string& path) {
  const std::string existing = find_existing(path);
  return existing.empty() ? path : existing;
}

}  // namespace velt::vcmd
