/*
 * Opens the terminal step by step, returning the first failure, and builds the console once every
 * step has succeeded. The terminal is opened before TERM is checked, so a missing terminal is the
 * failure reported first.
 */
#include "terminal/console.h"

#include <cstdlib>
#include <cstring>

#include "terminal/full_screen_terminal.h"
#include "terminal/terminal_console.h"

namespace velt {

Result<std::unique_ptr<Console>> Console::Open(std::string_view name, OutsideEnd end, KeyForms forms) {
  const EnvLookup env = [](const char* variable) { return std::getenv(variable); };
  TerminalTraits traits = DetectTraits(env);
  auto tty = Tty::Open(traits.mouse);
  if (!tty.ok()) return tty.status();
  const TerminalCheck terminal = CheckTerminal(env);
  if (!terminal.fullScreen.ok()) return terminal.fullScreen;
  traits.monochrome = traits.monochrome || terminal.colourless;
  // Needs the descriptor and original settings from tty, so it comes before tty is moved into the
  // console.
  auto relay = SignalRelay::Install(tty.value()->fd(), tty.value()->original(), CrashRestore(traits.mouse));
  if (!relay.ok()) return relay.status();
  std::unique_ptr<Console> console =
      std::make_unique<TerminalConsole>(name, std::move(tty.value()), std::move(relay.value()), traits, end, forms);
  return console;
}

std::string OpenFailureText(const Status& failure) {
  // An errno of 0 means there is no system reason to add.
  if (failure.err() == 0) return failure.what();
  return failure.what() + " (" + std::strerror(failure.err()) + ")";
}

}  // namespace velt
