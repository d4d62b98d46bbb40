#include "program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "atomic_file.h"

namespace velt::vcmd {

namespace {

std::string join(std::string_view dir, const std::string& name) {
  std::string path;
  path.reserve(dir.size() + 1 + name.size());
  path.append(dir).append("/").append(name);
  return path;
}

bool is_executable_file(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string own_folder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  return tools::folder_of(std::string(path, static_cast<std::size_t>(length)));
}

std::optional<std::string> find_program(const std::string& name, const std::string& own_dir,
                                        std::string_view path_var) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (is_executable_file(name)) return name;
    return std::nullopt;
  }
  if (const std::string beside = join(own_dir, name); is_executable_file(beside)) return beside;
  return find_on_path(name, path_var);
}

std::optional<std::string> find_on_path(const std::string& name, std::string_view path_var) {
  if (name.empty()) return std::nullopt;
  while (true) {
    const auto colon = path_var.find(':');
    const std::string_view dir = colon == 0 || path_var.empty() ? std::string_view(".") : path_var.substr(0, colon);
    if (const std::string candidate = join(dir, name); is_executable_file(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    path_var.remove_prefix(colon + 1);
  }
}

}  // namespace velt::vcmd
