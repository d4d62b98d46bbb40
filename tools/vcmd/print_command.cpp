#include "print_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos_names.h"
#include "program_lookup.h"
#include "terminal_text.h"

extern char** environ;

namespace velt::vcmd {

namespace {

std::string printer_of(const Spooler& spooler, const PrintSetting& setting) {
  if (spooler.name == "lp" && !setting.lpdest.empty()) return "printer " + setting.lpdest;
  if (!setting.printer.empty()) return "printer " + setting.printer;
  return "the system's default printer";
}

// Runs the spooler on one file, its input from /dev/null; "" when it queued
// the file, else why not.
std::string run_spooler(const Spooler& spooler, const std::string& file) {
  const std::string argument = file[0] == '-' ? "./" + file : file;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  char* argv[] = {const_cast<char*>(spooler.name.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = 0;
  const int started = posix_spawn(&child, spooler.path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return "cannot start " + spooler.path + ": " + std::strerror(started);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::string("cannot wait for ") + spooler.name + ": " + std::strerror(errno);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  if (WIFEXITED(status)) return spooler.name + " failed with status " + std::to_string(WEXITSTATUS(status));
  return spooler.name + " was ended by signal " + std::to_string(WTERMSIG(status));
}

// Queues one file; "" when done, else why not.
std::string print_one(const std::string& named, const std::optional<Spooler>& spooler, std::ostream& out) {
  const std::string file = find_existing(named);
  if (file.empty()) return "File not found";
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return "not a file";
  if (::access(file.c_str(), R_OK) != 0) return std::strerror(errno);
  if (!spooler) return "no print spooler (lp or lpr) is installed";
  out.flush();
  const std::string failure = run_spooler(*spooler, file);
  if (failure.empty()) out << terminal_safe(file) << " is queued for printing (" << spooler->name << ")\n";
  return failure;
}

}  // namespace

std::optional<Spooler> find_spooler(std::string_view path_var) {
  for (const char* name : {"lp", "lpr"}) {
    if (auto path = find_on_path(name, path_var)) return Spooler{name, *path};
  }
  return std::nullopt;
}

int print_command(const std::vector<std::string>& args, const PrintSetting& setting, std::ostream& out,
                  std::ostream& err, KeyPause& pause) {
  const auto spooler = find_spooler(setting.path);
  if (args.empty()) {
    if (!spooler) {
      err << "PRINT: no print spooler (lp or lpr) is installed\n";
      return 1;
    }
    out << "PRINT uses " << terminal_safe(spooler->path) << ", " << terminal_safe(printer_of(*spooler, setting))
        << "\n";
    return 0;
  }
  bool failed = false;
  for (const auto& file : args) {
    const std::string failure = print_one(file, spooler, out);
    if (!failure.empty()) {
      err << "PRINT: cannot print " << terminal_safe(file) << ": " << terminal_safe(failure) << "\n";
      failed = true;
    }
  }
  if (!failed) return 0;
  err.flush();
  pause.wait(out);
  return 1;
}

}  // namespace velt::vcmd
