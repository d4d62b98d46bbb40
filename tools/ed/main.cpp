// ed [--no-mouse] [--mono] [--view | -R] [--records | --no-records] FILE:
// the full-screen editor of one text file that VELT's Edit runs ("ED.COM
// WIRDAT").  F1 lists the keys; F3 then E saves and leaves.
#include <array>
#include <cstdlib>
#include <string>

#include "common/records/record_file.h"
#include "common/screen/full_screen.h"
#include "emergency_copy.h"
#include "startup.h"
#include "terminal/full_screen_options.h"

namespace {

// Set once from the command line, before the editor starts.
bool viewOnly = false;
void ViewOnly() { viewOnly = true; }

constexpr std::array kEdOptions{
    velt::kNoMouseOption,
    velt::kMonoOption,
    velt::ProgramOption{"--view", "", "open the file to look at it: no key changes it", &ViewOnly},
    velt::ProgramOption{"-R", "", "the same as --view", &ViewOnly},
    velt::tools::kRecordsOption,
    velt::tools::kNoRecordsOption,
};

constexpr velt::CommandDescription kEd{
    .name = "ed",
    .usage = "[--no-mouse] [--mono] [--view | -R] [--records | --no-records] [--] FILE",
    .about =
        "Edits one text file on a full screen; a FILE that does not exist is a new\n"
        "file, written on the first save.  Saving replaces the file whole, with\n"
        "its line endings kept.\n"
        "\n"
        "Keys: F1 shows them all; Ctrl-S or F2 saves and goes on, F12 or Ctrl-O\n"
        "saves under a name asked for; F3 opens the file menu: E saves and leaves,\n"
        "Q leaves without saving, P prints; Ctrl-U undoes and Ctrl-R redoes; Ctrl-F\n"
        "or F7 finds, Ctrl-B or Shift-F7 finds backward and Ctrl-N finds the next;\n"
        "Ctrl-\\ or F4 replaces; Ctrl-G goes to a line; Ctrl-K cuts lines, Ctrl-C\n"
        "copies them and Ctrl-P pastes them; Ins switches insert and overwrite.\n"
        "\n"
        "WIRDAT and its sorted copies are records (--records takes any file as\n"
        "records, --no-records none): Tab and Shift-Tab go from field to field,\n"
        "typing and deleting never move the next field, F6 shows or hides the\n"
        "ruler of the fields, F8 steps to the records that break the file's shape,\n"
        "and a find for port:048 looks inside the port's columns only.\n",
    .min_operands = 1,
    .max_operands = 1,
    .options = kEdOptions,
    .installed_name = "velt-ed",
};

std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

velt::tools::ScreenOutcome Edit(velt::tools::ScreenSession& screen, const std::string& path) {
  velt::ed::SystemSpooler spooler(EnvOr("PATH", "/usr/bin:/bin"));
  const velt::ed::EditorIo io{screen, spooler, EnvOr("TMPDIR", "/tmp"), EnvOr("HOME", ""),
                              velt::ed::UserDatabaseHome()};
  const velt::Status edited = velt::ed::RunEditor(io, path, viewOnly, velt::tools::RecordsChosen());
  if (edited.ok()) return {};
  return {1, path + ": " + edited.Text()};
}

int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  // What is typed is stored in the file's own reading, UTF-8 or PC text;
  // Shift with Up and Down selects lines, Shift-F7 finds backward.
  return velt::tools::RunFullScreen(
      called, [&](velt::tools::ScreenSession& screen) { return Edit(screen, args[0]); },
      velt::KeyForms{velt::KeyText::Utf8, true});
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kEd, argc, argv, Run); }
