// list FILE|PATTERN...: shows the files one after another; PgDn and PgUp
// page through them and on into the next or previous file, F finds a
// string, F1 shows the keys, X or ESC leaves.
#include <string>
#include <vector>

#include "common/full_screen.h"
#include "file_patterns.h"
#include "viewer.h"

namespace {

constexpr velt::tools::Program kList{"list", "list FILE|PATTERN..."};

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

int Run(const velt::tools::Arguments& args) {
  if (args.empty()) return velt::tools::WrongUse(kList);
  return velt::tools::RunFullScreen(kList, [&](velt::tools::ScreenSession& screen) {
    velt::list::Viewer viewer(screen, velt::list::ExpandArguments(args), Joined(args));
    return velt::tools::ScreenOutcome{viewer.Run()};
  });
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kList, argc, argv, Run); }
