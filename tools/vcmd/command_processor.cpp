#include "command_processor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "builtins.h"
#include "command_line.h"
#include "platform/ascii_case.h"
#include "platform/terminal_safe.h"
#include "print_command.h"
#include "program_lookup.h"

namespace velt::vcmd {

namespace {

int run_program(const std::vector<std::string>& words, const Environment& env, std::ostream& out,
                std::ostream& err) {
  const std::string name = program_name(words[0]);
  const auto path = find_program(name, env.own_dir, env.path);
  if (!path) {
    err << "Bad command or file name\n";
    return 1;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(name.c_str()));
  for (std::size_t i = 1; i < words.size(); ++i) argv.push_back(const_cast<char*>(words[i].c_str()));
  argv.push_back(nullptr);
  out.flush();
  err.flush();
  ::execv(path->c_str(), argv.data());
  const int why = errno;
  err << "vcmd: cannot run " << TerminalSafe(*path) << ": " << std::strerror(why) << "\n";
  return 126;
}

}  // namespace

int run_line(std::string_view line, const Environment& env, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> words = split_words(line);
  if (words.empty()) return 0;
  const std::string command = AsciiUpper(words[0]);
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (command == "COPY") return copy_command(args, out, err);
  if (command == "DIR") return dir_command(args, out, err);
  if (command == "PRINT") {
    TerminalPause pause;
    return print_command(args, {env.path, env.lpdest, env.printer}, out, err, pause);
  }
  return run_program(words, env, out, err);
}

}  // namespace velt::vcmd
