// list [--no-mouse] [--mono] FILE|PATTERN...: shows the files one after another;
// PgDn and PgUp page through them and on into the next or previous file,
// the wheel scrolls, F finds a string, F1 shows the keys, X or ESC leaves.
#include <string>
#include <vector>

#include "common/screen/full_screen.h"
#include "file_patterns.h"
#include "terminal/full_screen_options.h"
#include "viewer.h"

namespace {

constexpr velt::CommandDescription kList{
    .name = "list",
    .usage = "[--no-mouse] [--mono] [--] FILE|PATTERN...",
    .about = "Shows text files one after another on a full screen.  A PATTERN, with *\n"
             "or ? in its last part, stands for the files of its folder that it matches,\n"
             "in name order.\n"
             "\n"
             "Keys: PgDn and PgUp page, on into the next or the previous file; the\n"
             "arrows scroll; Home and End go to the first and the last page; F finds a\n"
             "string; F1 shows the keys; X or ESC leaves.\n",
    .min_operands = 1,
    .max_operands = velt::kAnyNumber,
    .options = velt::kFullScreenOptions,
    .installed_name = "velt-list",
};

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  return velt::tools::RunFullScreen(called, [&](velt::tools::ScreenSession& screen) {
    velt::list::Viewer viewer(screen, velt::list::ExpandArguments(args), Joined(args));
    return velt::tools::ScreenOutcome{viewer.Run()};
  });
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kList, argc, argv, Run); }
