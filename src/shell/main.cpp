// VELT: keeps the master file WIRDAT and its five sorted copies through
// menus of framed windows.  Takes no operands; --no-mouse leaves the mouse
// to the terminal and --mono draws without colours, for VELT and the
// programs it starts.
#include <cstdio>
#include <string>
#include <vector>

#include "base/command_options.h"
#include "base/terminal_safe.h"
#include "menu/context.h"
#include "shell/quit.h"
#include "shell/trampoline.h"
#include "terminal/console.h"
#include "terminal/full_screen_options.h"
#include "velt_install_dirs.h"

namespace {

constexpr velt::CommandDescription kVelt{
    .name = "velt",
    .usage = "[--no-mouse] [--mono]",
    .about =
        "Keeps a master file of network-user records, WIRDAT, and its five sorted\n"
        "copies, WIRDAT-U, WIRDAT-N, WIRDAT-D, WIRDAT-C and WIRDAT-P, all in the\n"
        "folder it is started in, through menus on an 80 x 25 colour screen.\n"
        "\n"
        "Keys: the arrows move, Enter starts the highlighted item (or type its\n"
        "capital letter), ESC backs out, F1 is help, Q or F10 quits.\n"
        "\n"
        "Each file operation is a command line that the command processor runs\n"
        "as $COMSPEC /C LINE.  When COMSPEC is unset or empty, that is vcmd, one\n"
        "of VELT's programs (vcmd, sortf, s, list, ed, sample), which live in\n" VELT_PROGRAMS_FROM_BIN
        " seen from velt's own folder; on PATH they are\n"
        "velt-vcmd, velt-sortf, velt-s, velt-list, velt-ed and velt-sample.\n",
    .options = velt::kFullScreenOptions,
};

int RunOnTheConsole(const velt::CommandDescription&, const std::vector<std::string>&) {
  auto opened = velt::Console::Open(kVelt.name);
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
    std::fprintf(stderr, "velt: %s\n", velt::TerminalSafe(e.what()).c_str());  // COMSPEC may hold any byte
    return 1;
  } catch (const velt::LeftAtNotice&) {
    velt::EndWithoutAsking(v);
  }
  v.video.Show();  // the termination banner stays on the screen
  console->Restore();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kVelt, argc, argv, RunOnTheConsole); }
