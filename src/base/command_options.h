#pragma once
// The usual options that every VELT program answers before it does anything
// else, one way for all: --help and -h (usage on stdout, status 0),
// --version (one line on stdout, status 0), and a wrong command line (an
// unknown option, an empty word, too few or too many operands: two lines on
// stderr, status 2).  `--` ends the options.  Each program describes itself
// in a small table, a CommandDescription.
#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// An option of the program's own, beyond the usual ones: it is handed to
// the program among the operands, in its place; or, with `set`, it says how
// the whole run goes and is no operand: RunCommand calls `set` before the
// program's body.
struct ProgramOption {
  std::string_view name;   // "-c"
  std::string_view value;  // what follows it, for the help ("LINE"); empty for nothing
  std::string_view what;   // one line for the help
  void (*set)() = nullptr;
};

inline constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

struct CommandDescription {
  std::string_view name;   // the first word of every complaint: "list: ..."
  std::string_view usage;  // the forms of the command line after the name, one a line
  std::string_view about;  // a few lines on what the program does, for the help
  std::size_t min_operands = 0;
  std::size_t max_operands = 0;  // kAnyNumber for no limit
  std::span<const ProgramOption> options = {};
  // The first word that is not a usual option starts the program's own
  // words (vcmd's command line): they are handed over as they are, options
  // and empty words among them.  Otherwise options may stand anywhere
  // before `--`.
  bool own_words_from_first = false;
};

// What a command line asks for.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kWrongUse };
  Action action = Action::kRun;
  std::vector<std::string> operands;  // kRun: the program's words, `--` taken out
  std::string complaint;              // kWrongUse: "unknown option '-x'"
  std::vector<const ProgramOption*> settings = {};  // kRun: the options with `set` given, in order
};

// Sorts `words` (the command line after the program's name) into the usual
// options and the program's operands; the first usual or unknown option
// decides, so `list --bogus --help` is a wrong use.
CommandLine ParseCommandLine(const CommandDescription& program, std::span<const std::string> words);

// The texts the usual options answer with.
std::string HelpText(const CommandDescription& program);
std::string VersionLine(const CommandDescription& program);  // "list (VELT) 1.0.0\n"
// "list: COMPLAINT" and the line that points to --help.
std::string WrongUseText(const CommandDescription& program, std::string_view complaint);

// Says WrongUseText on stderr; the status of a wrong command line, 2.
int RefuseCommandLine(const CommandDescription& program, std::string_view complaint);

using ProgramBody = std::function<int(const std::vector<std::string>& operands)>;

// The program's entry: answers the usual options, or runs `body` on the
// operands; the value is the exit status.
int RunCommand(const CommandDescription& program, int argc, char** argv, const ProgramBody& body);

}  // namespace velt
