/*
 * Finds the file behind a command name. A name with a slash is tested only as it stands; any other
 * is tried in `own_dir` before PATH, so a tool there wins over a namesake on PATH.
 */
#include "program_lookup.h"

#include "common/files/path_parts.h"
#include "common/programs/program_lookup.h"
#include "terminal/command_processor_path.h"

namespace velt::vcmd {

std::string OwnFolder() { return tools::FolderOf(OwnExecutablePath()); }

std::optional<std::string> FindProgram(const std::string& name, const std::string& own_dir, std::string_view path_var) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (tools::IsExecutableFile(name)) return name;
    return std::nullopt;
  }
  if (const std::string beside = own_dir + "/" + name; tools::IsExecutableFile(beside)) return beside;
  return tools::FindOnPath(name, path_var);
}

}  // namespace velt::vcmd
