// ed [--no-mouse] FILE: the full-screen editor of one text file that
// VELT's Edit runs ("ED.COM WIRDAT").  F1 lists the keys; F3 then E saves
// and leaves.
#include <cstdlib>
#include <string>

#include "common/full_screen.h"
#include "emergency_copy.h"
#include "startup.h"
#include "terminal/mouse_option.h"

namespace {

constexpr velt::tools::Program kEd{
    .name = "ed",
    .usage = "[--no-mouse] [--] FILE",
    .about = "Edits one text file on a full screen; a FILE that does not exist is a new\n"
             "file, written on the first save.  Saving replaces the file whole, with\n"
             "its line endings kept.\n"
             "\n"
             "Keys: F1 shows them all; F3 opens the file menu: E saves and leaves, Q\n"
             "leaves without saving, P prints; Ctrl-U undoes and Ctrl-R redoes; Ctrl-F\n"
             "or F7 finds and Ctrl-N finds the next; Ins switches insert and overwrite.\n",
    .min_operands = 1,
    .max_operands = 1,
    .options = velt::kFullScreenOptions,
};

std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

velt::tools::ScreenOutcome Edit(velt::tools::ScreenSession& screen, const std::string& path) {
  velt::ed::SystemSpooler spooler(EnvOr("PATH", "/usr/bin:/bin"));
  const velt::ed::EditorIo io{screen, spooler, EnvOr("TMPDIR", "/tmp"), EnvOr("HOME", ""),
                              velt::ed::UserDatabaseHome()};
  const velt::Status edited = velt::ed::RunEditor(io, path);
  if (edited.ok()) return {};
  return {1, path + ": " + edited.Text()};
}

int Run(const velt::tools::Arguments& args) {
  // What is typed is stored in the file's own reading, UTF-8 or PC text.
  return velt::tools::RunFullScreen(
      kEd, [&](velt::tools::ScreenSession& screen) { return Edit(screen, args[0]); }, velt::KeyText::kUtf8);
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kEd, argc, argv, Run); }
