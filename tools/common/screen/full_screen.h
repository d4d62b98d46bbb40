#pragma once
// The full-screen tools, list and ed, own the terminal as VELT does: the
// console is opened, the run function draws on the screen session, and on
// every way out the terminal is given back, with a blank screen when the
// run ended by itself.
#include <functional>
#include <string>

#include "base/command_options.h"
#include "common/screen/screen_session.h"
#include "keyboard/key_decoder.h"

namespace velt::tools {

struct ScreenOutcome {
  int status = 0;
  // A line for stderr, said once the terminal is given back; none when empty.
  std::string complaint{};
};

// The exit status: the run's, or 1 when there is no terminal or the run
// ended by an exception, either said on stderr after the program's name.
// A run ended from outside (EndedFromOutside, thrown by a key wait and
// passed on by the run once it has done what it must first) says so in one
// line and ends the program by the signal.  A run left at the notice of a
// terminal too small (LeftAtNotice, passed on likewise) ends by itself,
// with status 0 and the line the run added, if any.  The keyboard delivers
// keys in the forms `forms` says.
int RunFullScreen(const CommandDescription& program, const std::function<ScreenOutcome(ScreenSession&)>& body,
                  KeyForms forms = {});

}  // namespace velt::tools
