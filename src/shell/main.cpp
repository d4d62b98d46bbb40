// VELT: keeps the master file WIRDAT and its five sorted copies through
// menus of framed windows.  Takes no arguments.
#include <cstdio>
#include <string>

#include "menu/context.h"
#include "platform/console.h"
#include "shell/trampoline.h"

int main() {
  std::string error;
  auto console = velt::Console::Open(error);
  if (!console) {
    std::fprintf(stderr, "velt: %s\n", error.c_str());
    return 1;
  }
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
