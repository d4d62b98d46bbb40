#include "common/programs/program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velt::tools {

bool IsExecutableFile(const std::string& path) {
  // The system would read the path only up to a NUL, and so find another file.
  if (path.find('\0') != std::string::npos) return false;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> FindOnPath(const std::string& name, std::string_view search_path) {
  if (name.empty()) return std::nullopt;
  while (true) {
    const auto colon = search_path.find(':');
    const std::string_view folder = search_path.substr(0, colon);
    std::string candidate(folder.empty() ? std::string_view(".") : folder);
    candidate.append("/").append(name);
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    search_path.remove_prefix(colon + 1);
  }
}

}  // namespace velt::tools
