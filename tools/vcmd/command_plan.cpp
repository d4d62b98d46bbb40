/*
 * Decides what a line runs without running it: its first word is matched against the built-ins,
 * and only then looked up as a program.
 */
#include "command_plan.h"

#include <array>
#include <utility>

#include "base/ascii_case.h"
#include "command_line.h"
#include "program_lookup.h"

namespace velt::vcmd {

namespace {

struct BuiltinName {
  std::string_view name;
  Builtin builtin;
};

// Names must be in capitals, because the typed word is capitalized before the comparison.
constexpr std::array<BuiltinName, 3> kBuiltins{{
    {"COPY", Builtin::Copy},
    {"DIR", Builtin::Dir},
    {"PRINT", Builtin::Print},
}};

}  // namespace

CommandPlan PlanLine(std::string_view line, const std::string& own_dir, std::string_view path_var) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return EmptyLine{};
  const std::string command = AsciiUpper(words[0]);
  for (const BuiltinName& entry : kBuiltins) {
    // The whole word must match, so "copy.exe" passes by the built-in and is looked up as "copy".
    if (command == entry.name) return BuiltinCall{entry.builtin, {words.begin() + 1, words.end()}};
  }
  const std::string name = ProgramName(words[0]);
  auto path = FindProgram(name, own_dir, path_var);
  if (!path) return NoSuchProgram{};
  words[0] = name;
  return ProgramCall{std::move(*path), std::move(words)};
}

}  // namespace velt::vcmd
