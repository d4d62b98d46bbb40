// VELT: keeps the master file WIRDAT and its five sorted copies through
// menus of framed windows.  Takes no arguments.
#include <cstdio>
#include <string>

#include "menu/context.h"
#include "platform/console.h"
#include "shell/trampoline.h"

int main() {
  auto opened = velt::Console::Open();
  if (!opened.ok()) {
    std::fprintf(stderr, "velt: %s\n", velt::OpenFailureText(opened.status()).c_str());
    return 1;
  }
  const auto console = std::move(opened.value());
  velt::Velt v(console->keyboard(), console->speaker(), console->runner());
  v.video.SetPresenter(&console->presenter());
  try {
    velt::RunVelt(v);
  } catch (const velt::CommandProcessorError& e) {
    console->Restore();
    std::fprintf(stderr, "velt: %s\n", e.what());
    return 1;
  }
  v.video.Show();  // the termination banner stays on the screen
  console->Restore();
  return 0;
}
