#pragma once
// The PC replaced by a Unix terminal: the keyboard, the speaker, the command
// processor and the presenter of the video memory, all on /dev/tty.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/status.h"
#include "keyboard/key_decoder.h"
#include "pc/command_runner.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"
#include "screen/presenter.h"
#include "terminal/terminal_traits.h"

namespace velt {

// The command processor could not be started; the message names COMSPEC
// and the reason.  The one failure that ends VELT: thrown, not a Status.
struct CommandProcessorError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The session was ended from outside: SIGTERM, SIGHUP, SIGINT or SIGQUIT
// came, or the terminal went away (a read or write on it failed or read
// its end), which counts as SIGHUP.  The text says which.
struct EndedFromOutside : std::runtime_error {
  EndedFromOutside(int sig, const std::string& what) : std::runtime_error(what), signal(sig) {}
  int signal;
};

// The user left at the notice that stands in place of the screen on a
// terminal too small for it (Q or F10 there): the program ends as its own
// quit ends it, without asking.  Thrown by a key wait; the text, empty as
// the console throws it, is a line the program adds for standard error.
struct LeftAtNotice : std::runtime_error {
  explicit LeftAtNotice(const std::string& note = "") : std::runtime_error(note) {}
};

// What a key wait does when the session is ended from outside.
enum class OutsideEnd {
  Die,     // restores the terminal, says so in one line, ends by the signal
  Report,  // throws EndedFromOutside, for a program with work to do first
};

class Console {
 public:
  // Takes over the terminal (raw mode, autowrap off, signal handling) for
  // the program `name`, which leads the line said when a signal ends it;
  // `end` says what a key wait does then; its keyboard delivers keys in
  // the forms `forms` says.  Fails when there is no
  // terminal, or one that cannot show a full screen; then nothing has been
  // written to it.
  static Result<std::unique_ptr<Console>> Open(std::string_view name, OutsideEnd end = OutsideEnd::Die,
                                               KeyForms forms = {});
  virtual ~Console() = default;

  virtual Keyboard& keyboard() = 0;
  virtual Speaker& speaker() = 0;
  virtual CommandRunner& runner() = 0;
  virtual Presenter& presenter() = 0;
  // What the terminal shows: UTF-8 glyphs or ASCII, and its colours.
  virtual TerminalTraits traits() const = 0;
  // Gives the terminal back as it was found; safe to call twice.
  virtual void Restore() = 0;
};

// The words a program puts on its one line of standard error when Open
// fails: what failed, then the system's reason in parentheses.
std::string OpenFailureText(const Status& failure);

}  // namespace velt
