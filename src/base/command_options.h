#pragma once
// The usual options that every VELT program answers before it does anything
// else, one way for all: --help and -h (usage on stdout, status 0),
// --version (the version, the copyright and the licence on stdout, status
// 0), and a wrong command line (an unknown or ambiguous option, an empty
// word, too few or too many operands: two lines on stderr, status 2).  `--`
// ends the options; a long option may be cut to any start that no other
// long option shares, as getopt_long takes them (`--vers`).  Each program
// describes itself in a small table, a CommandDescription, and answers by
// the name it was called by.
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
  // The name of its link on PATH ("velt-sortf"), which it answers to as
  // well as to `name`; empty for a program with one name.
  std::string_view installed_name = {};
};

// What a command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, WrongUse };
  Action action = Action::Run;
  std::vector<std::string> operands;                // kRun: the program's words, `--` taken out
  std::string complaint;                            // kWrongUse: "unknown option '-x'"
  std::vector<const ProgramOption*> settings = {};  // kRun: the options with `set` given, in order
};

// Sorts `words` (the command line after the program's name) into the usual
// options and the program's operands; the first usual, unknown or ambiguous
// option decides, so `list --bogus --help` is a wrong use.
CommandLine ParseCommandLine(const CommandDescription& program, std::span<const std::string> words);

// The name `argv0` calls the program by, its folder left out: `name` or
// `installed_name`; `name` for an empty argv0, and for any argv0 when the
// program has one name only.  Empty for a name the program does not answer
// to (a link named velt-foo).
std::string_view CalledName(const CommandDescription& program, std::string_view argv0);
// What is said to a call by such a name: the names the program answers to.
std::string UnknownNameText(const CommandDescription& program, std::string_view argv0);

// The texts the usual options answer with.
std::string HelpText(const CommandDescription& program);
// "list (VELT) 1.25\n", then the copyright and the licence, as GNU
// programs say them.
std::string VersionText(const CommandDescription& program);
// "list: COMPLAINT" and the line that points to --help.
std::string WrongUseText(const CommandDescription& program, std::string_view complaint);

// Says WrongUseText on stderr; the status of a wrong command line, 2.
int RefuseCommandLine(const CommandDescription& program, std::string_view complaint);

// `called` is the program's table with the name it was called by, for what
// the body says.
using ProgramBody = std::function<int(const CommandDescription& called, const std::vector<std::string>& operands)>;

// The program's entry: refuses a name the program does not answer to
// (status 2), answers the usual options, or runs `body` on the operands;
// the value is the exit status.
int RunCommand(const CommandDescription& program, int argc, char** argv, const ProgramBody& body);

}  // namespace velt
