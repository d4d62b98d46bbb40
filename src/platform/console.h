#pragma once
// The PC replaced by a Unix terminal: the keyboard, the speaker, the command
// processor and the presenter of the video memory, all on /dev/tty.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/command_runner.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/status.h"
#include "screen/presenter.h"

namespace velt {

// The command processor could not be started; the message names COMSPEC
// and the reason.  The one failure that ends VELT: thrown, not a Status.
struct CommandProcessorError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  // Takes over the terminal (raw mode, autowrap off, signal handling) for
  // the program `name`, which leads the line said when a signal ends it.
  // Fails when there is no terminal, or one that cannot show a full screen;
  // then nothing has been written to it.
  static Result<std::unique_ptr<Console>> Open(std::string_view name);
  virtual ~Console() = default;

  virtual Keyboard& keyboard() = 0;
  virtual Speaker& speaker() = 0;
  virtual CommandRunner& runner() = 0;
  virtual Presenter& presenter() = 0;
  // Gives the terminal back as it was found; safe to call twice.
  virtual void Restore() = 0;
};

// The words a program puts on its one line of standard error when Open
// fails: what failed, then the system's reason in parentheses.
std::string OpenFailureText(const Status& failure);

}  // namespace velt
