// list [--no-mouse] [--mono] [-N] [--follow] [--records | --no-records]
// FILE|PATTERN...: shows the files one after another; PgDn and PgUp page
// through them and on into the next or previous file, the wheel scrolls, F
// finds a string, F1 shows the keys (less's among them), X or ESC leaves.
#include <array>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/screen/full_screen.h"
#include "file_patterns.h"
#include "terminal/full_screen_options.h"
#include "viewer.h"

namespace {

// What the command line's own options ask for: set while it is read,
// before the run.
velt::list::ViewerOptions& Asked() {
  static velt::list::ViewerOptions asked;
  return asked;
}
void AskLineNumbers() { Asked().lineNumbers = true; }
void AskFollow() { Asked().follow = true; }

constexpr std::array kOptions{
    velt::kNoMouseOption,
    velt::kMonoOption,
    velt::ProgramOption{"-N", "", "show line numbers (L shows or hides them)", &AskLineNumbers},
    velt::ProgramOption{"--follow", "", "follow the first file's end as it grows (as T does)", &AskFollow},
    velt::tools::kRecordsOption,
    velt::tools::kNoRecordsOption,
};

constexpr velt::CommandDescription kList{
    .name = "list",
    .usage = "[--no-mouse] [--mono] [-N] [--follow] [--records | --no-records] [--] FILE|PATTERN...",
    .about =
        "Shows text files one after another on a full screen.  A PATTERN, with *\n"
        "or ? in its last part, stands for the files of its folder that it matches,\n"
        "in name order.\n"
        "\n"
        "Keys: PgDn and PgUp (Space and b) page, on into the next or the previous\n"
        "file; the arrows (j and k) scroll; Home and End (g and G) go to the first\n"
        "and the last page, NUMBER g to a line, NUMBER % that share of the way;\n"
        "F or / finds a string, ? finds it backwards, n and N again; :n and :p go\n"
        "to the next and the previous file; L shows line numbers, R the record\n"
        "ruler; T follows a growing file; F1 or h shows all the keys; X, q or ESC\n"
        "leaves.\n"
        "\n"
        "WIRDAT and its sorted copies are records (--records takes every file as\n"
        "records, --no-records none): the ruler is on for them, the status line\n"
        "counts the records that break the file's shape, which the ruler shows in\n"
        "a colour of their own, and a search for port:048 looks inside the port's\n"
        "columns only.\n",
    .min_operands = 1,
    .max_operands = velt::kAnyNumber,
    .options = kOptions,
    .installed_name = "velt-list",
};

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// A typed character beyond ASCII comes as UTF-8 where the terminal sends
// it, so that a search finds it in a file of either reading; Alt-V comes
// as a key of its own.
int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  return velt::tools::RunFullScreen(
      called,
      [&](velt::tools::ScreenSession& screen) {
        velt::list::Viewer viewer(screen, velt::list::ExpandArguments(args), Joined(args), Asked());
        return velt::tools::ScreenOutcome{viewer.Run()};
      },
      velt::KeyForms{velt::KeyText::Utf8, false, true});
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kList, argc, argv, Run); }
