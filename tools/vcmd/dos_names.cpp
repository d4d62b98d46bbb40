/*
 * Maps a typed name to the entry on disk, whatever its case. An exact hit is taken without reading
 * the folder, so it wins even when other entries differ from it only in case.
 */
#include "dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "base/ascii_case.h"
#include "common/files/path_parts.h"

namespace velt::vcmd {

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a dangling link counts as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string FindExisting(const std::string& path) {
  if (Exists(path)) return path;
  const std::string folder = tools::FolderOf(path);
  const std::string wanted = AsciiUpper(tools::NameOf(path));
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (AsciiUpper(entry->d_name) == wanted) {
      found = entry->d_name;
      ++matches;
    }
  }
  ::closedir(dir);
  if (matches != 1) return {};
  // A bare name comes back bare, without the folder that was searched.
  return path.find('/') == std::string::npos ? found : folder + "/" + found;
}

std::string TargetForWriting(const std::string& path) {
  const std::string existing = FindExisting(path);
  return existing.empty() ? path : existing;
}

}  // namespace velt::vcmd
