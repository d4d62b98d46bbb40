/*
 * Runs a body between opening the console and restoring it, and turns the ways it can end into an
 * exit status. A failed open returns 1 before the body runs. Complaints go to stderr, and once a
 * console is open only after Restore, so that they don't land on the full screen.
 */
#include "common/screen/full_screen.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "base/terminal_safe.h"
#include "terminal/console.h"
#include "terminal/signal_relay.h"

namespace velt::tools {

namespace {

// The text names files, whose names may hold any byte.
void Complain(const CommandDescription& program, const std::string& text) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.name.size()), program.name.data(),
               TerminalSafe(text).c_str());
}

}  // namespace

int RunFullScreen(const CommandDescription& program, const std::function<ScreenOutcome(ScreenSession&)>& body,
                  KeyForms forms) {
  Result<std::unique_ptr<Console>> opened = Console::Open(program.name, OutsideEnd::Report, forms);
  if (!opened.ok()) {
    Complain(program, OpenFailureText(opened.status()));
    return 1;
  }
  // Declared before video, so it is destroyed after it: video is handed this console's presenter.
  const std::unique_ptr<Console> console = std::move(opened.value());
  Video video;
  WindowStack windows(video);
  video.SetPresenter(&console->presenter());
  ScreenSession session{video, windows, console->keyboard(), console->speaker(), console->traits().utf8};
  ScreenOutcome outcome;
  try {
    outcome = body(session);
  } catch (const EndedFromOutside& end) {
    console->Restore();
    Complain(program, end.what());
    SignalRelay::DieBy(end.signal);
  } catch (const LeftAtNotice& left) {
    // Leaving at a notice counts as success: status 0, with the notice's text, if any, printed
    // below once the screen is restored.
    outcome = {0, left.what()};
  } catch (const std::exception& e) {
    console->Restore();
    Complain(program, e.what());
    return 1;
  }
  // Leave a blank screen behind, as a shell user expects; VELT repaints anyway.
  video.SetColors(7, 0);
  video.ClearScreen();
  video.Show();
  console->Restore();
  if (!outcome.complaint.empty()) Complain(program, outcome.complaint);
  return outcome.status;
}

}  // namespace velt::tools
