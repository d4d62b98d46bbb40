// ed FILE: the full-screen editor of one text file that VELT's Edit runs
// ("ED.COM WIRDAT").  F1 lists the keys; F3 then E saves and leaves.
#include <cstdlib>
#include <string>

#include "common/full_screen.h"
#include "startup.h"

namespace {

constexpr velt::tools::Program kEd{"ed", "ed FILE"};

std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

velt::tools::ScreenOutcome Edit(velt::tools::ScreenSession& screen, const std::string& path) {
  velt::ed::SystemSpooler spooler(EnvOr("PATH", "/usr/bin:/bin"));
  const velt::ed::EditorIo io{screen, spooler, EnvOr("TMPDIR", "/tmp")};
  const velt::Status edited = velt::ed::RunEditor(io, path);
  if (edited.ok()) return {};
  return {1, path + ": " + edited.Text()};
}

int Run(const velt::tools::Arguments& args) {
  if (args.size() != 1) return velt::tools::WrongUse(kEd);
  return velt::tools::RunFullScreen(kEd, [&](velt::tools::ScreenSession& screen) { return Edit(screen, args[0]); });
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kEd, argc, argv, Run); }
