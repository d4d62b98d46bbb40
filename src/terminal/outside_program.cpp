#include "terminal/outside_program.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "terminal/child_process.h"
#include "terminal/command_processor_path.h"
#include "velt_install_dirs.h"

namespace velt {

namespace {

bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

Status RunOutsideProgram(std::string_view line, Tty& tty, SignalRelay& relay) {
  const std::string program =
      ResolveComspec(std::getenv("COMSPEC"), OwnExecutablePath(), VELT_PROGRAMS_FROM_BIN, IsExecutable);
  // Cooked mode turns Ctrl-C and Ctrl-\ into signals again: they are
  // ignored before it starts and until raw mode is back, or a key typed
  // meanwhile would end VELT.
  relay.HoldForChild();
  tty.Give(false);  // cooked, in VELT's current colours
  const Status ran = RunAndWait(program, line, &SignalRelay::ResetInChild, tty.fd());
  tty.Take();
  relay.ReleaseAfterChild();
  if (!ran.ok()) return Status::Failed("cannot start the command processor COMSPEC=" + program, ran.err());
  return {};
}

}  // namespace velt
