/*
 * Carries out what PlanLine decided for a line. A built-in runs inside this process and hands back
 * its own status. A program takes the process over through execv, so control returns here only
 * when that fails, with 126. A blank line counts as success.
 */
#include "command_processor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/terminal_safe.h"
#include "builtins.h"
#include "command_plan.h"
#include "print_command.h"

namespace velt::vcmd {

namespace {

int RunProgram(const ProgramCall& call, std::ostream& out, std::ostream& err) {
  std::vector<char*> argv;
  for (const std::string& word : call.argv) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // A successful execv discards whatever is still buffered here, so both streams are written out
  // first.
  out.flush();
  err.flush();
  ::execv(call.path.c_str(), argv.data());
  // Saved at once, because the stream output below may change errno.
  const int why = errno;
  err << "vcmd: cannot run " << TerminalSafe(call.path) << ": " << std::strerror(why) << "\n";
  return 126;
}

int RunBuiltin(const BuiltinCall& call, const Environment& env, std::ostream& out, std::ostream& err) {
  switch (call.builtin) {
    case Builtin::Copy: return RunCopy(call.args, out, err);
    case Builtin::Dir: return RunDir(call.args, out, err);
    case Builtin::Print: break;
  }
  TerminalPause pause;
  return RunPrint(call.args, {env.path, env.lpdest, env.printer}, out, err, pause);
}

}  // namespace

int RunLine(std::string_view line, const Environment& env, std::ostream& out, std::ostream& err) {
  const CommandPlan plan = PlanLine(line, env.own_dir, env.path);
  if (const auto* builtin = std::get_if<BuiltinCall>(&plan)) return RunBuiltin(*builtin, env, out, err);
  if (const auto* program = std::get_if<ProgramCall>(&plan)) return RunProgram(*program, out, err);
  if (std::holds_alternative<NoSuchProgram>(plan)) {
    err << "Bad command or file name\n";
    return 1;
  }
  return 0;
}

}  // namespace velt::vcmd
