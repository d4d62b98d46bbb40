/*
 * Chooses the command processor's path and finds the running executable, whose folder the search
 * starts from.
 */
#include "terminal/command_processor_path.h"

#include <unistd.h>

#include <array>
#include <filesystem>

namespace velt {

std::string ResolveComspec(const char* comspec, std::string_view exePath, std::string_view programsFromExe,
                           const std::function<bool(const std::string&)>& isExecutable) {
  if (comspec != nullptr && *comspec != '\0') return comspec;
  const std::filesystem::path dir = std::filesystem::path(exePath).parent_path();
  // Normalised as text, without touching the disk: /usr/bin/velt with ../libexec/velt gives
  // /usr/libexec/velt/vcmd.
  const std::array candidates = {
      (dir / programsFromExe / "vcmd").lexically_normal().string(),
      (dir / "vcmd").lexically_normal().string(),
  };
  for (const std::string& path : candidates)
    if (isExecutable(path)) return path;
  return candidates[0];
}

std::string OwnExecutablePath() {
  std::array<char, 4096> buffer{};
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}

}  // namespace velt
