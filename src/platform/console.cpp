/*
 * Builds the console in steps, the first two of which may fail: the terminal comes first, since
 * the signal relay needs its descriptor and saved modes.
 */
#include "platform/console.h"

#include <cstdlib>

#include "platform/terminal_console.h"

namespace velt {

std::unique_ptr<Console> Console::Open(std::string& error) {
  auto tty = Tty::Open(error);
  if (!tty) return nullptr;
  auto relay = SignalRelay::Install(tty->fd(), tty->original(), error);
  if (!relay) return nullptr;
  const TerminalTraits traits = DetectTraits([](const char* name) { return std::getenv(name); });
  return std::make_unique<TerminalConsole>(std::move(tty), std::move(relay), traits);
}

}  // namespace velt
