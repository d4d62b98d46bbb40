/*
 * Replaces each pattern among the arguments by the files it matches and passes plain names
 * through. The order of the arguments is kept, with sorting only inside one pattern's matches. A
 * file named twice appears twice, and a pattern without matches adds nothing.
 */
#include "file_patterns.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/dos/dos_pattern.h"
#include "common/files/path_parts.h"

namespace velt::list {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder; a name that stat fails on is
  // kept as a file.
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Names in `folder` that match `pattern`, sorted.
std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names = tools::MatchingNames(folder, pattern, tools::NameCase::AsWritten);
  std::erase_if(names, [&folder](const std::string& name) { return IsFolder(folder + "/" + name); });
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool IsPattern(std::string_view argument) {
  return tools::NameOf(std::string(argument)).find_first_of("*?") != std::string::npos;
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
    for (std::string& name : MatchingFiles(folder, std::string_view(argument).substr(prefix.size())))
      files.push_back(prefix + name);
  }
  return files;
}

}  // namespace velt::list
