#include "terminal/terminal_console.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>
#include <variant>

#include "terminal/outside_program.h"

namespace velt {

namespace {

// On the PC each cell of an explode frame waited for a display retrace.
constexpr long kNanosPerCell = 64'000;
// How often the size of a terminal that sends no SIGWINCH is looked at, in ms.
constexpr int kSizeWatch = 250;

KeyDecoder::Millis Now() {
  return std::chrono::duration_cast<KeyDecoder::Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

// "ended by SIGTERM"
std::string EndedBy(int sig) {
  const char* name = sigabbrev_np(sig);
  return std::string("ended by SIG") + (name ? name : "?");
}

std::string MoveTo(int row, int col) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H"; }

}  // namespace

// Ctrl-Z is a byte in raw mode; it suspends, as the terminal's own would.
bool TerminalConsole::IsCtrlZ(const InputEvent& event) {
  constexpr char kCtrlZ = 26;
  const auto* key = std::get_if<KeyEvent>(&event);
  return key != nullptr && key->key == std::string(1, kCtrlZ);
}

TerminalConsole::TerminalConsole(std::string_view name, std::unique_ptr<Tty> tty, std::unique_ptr<SignalRelay> relay,
                                 TerminalTraits traits, OutsideEnd end, KeyForms forms)
    : name_(name),
      tty_(std::move(tty)),
      relay_(std::move(relay)),
      traits_(traits),
      renderer_(traits),
      decoder_(traits.utf8, KeyDecoder::kPastePiece, forms),
      speaker_([this](std::string_view bytes) { tty_->Write(bytes); }),
      end_(end) {
  tty_->Take();
  UpdateSize();
  AskForFullSize();
}

TerminalConsole::~TerminalConsole() { Restore(); }

void TerminalConsole::Restore() {
  if (tty_->raw()) tty_->Write(renderer_.CursorForOthers());
  tty_->Give(true);
  relay_->Uninstall();
}

void TerminalConsole::UpdateSize() {
  if (const Result<TerminalSize> size = tty_->Size(); size.ok()) {
    cols_ = size.value().cols;
    rows_ = size.value().rows;
  }  // else the size last known stands
  small_ = cols_ < kScreenCols || rows_ < kScreenRows;
}

void TerminalConsole::Show(const ScreenFrame& frame) {
  shown_ = frame;
  Draw(*shown_);
}

// Once the user has left at the notice, what the program shows as it ends
// (VELT's banner) is drawn as far as the terminal holds it.
void TerminalConsole::Draw(const ScreenFrame& frame) {
  if (!small_)
    tty_->Write(renderer_.Render(frame));
  else if (leaving_)
    tty_->Write(renderer_.RenderWithin(frame, cols_, rows_));
  else
    tty_->Write(renderer_.Notice(NoticeText()));
}

// Signals are acted on at a key wait, which comes after a showing: the last
// frame is still the screen, so it is drawn again, whole.
void TerminalConsole::Repaint() {
  renderer_.Invalidate();
  if (shown_) Draw(*shown_);
}

void TerminalConsole::Pace(int cells) {
  const long nanos = std::max(cells, 0) * kNanosPerCell;
  timespec wait{nanos / 1'000'000'000, nanos % 1'000'000'000};
  while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

bool TerminalConsole::SizeChanged() const {
  const Result<TerminalSize> size = tty_->Size();
  return size.ok() && (size.value().cols != cols_ || size.value().rows != rows_);
}

void TerminalConsole::ServiceSignals() {
  SignalEvents e = relay_->Take();
  // No SIGWINCH comes from a terminal that is not the controlling one: its
  // size is looked at instead.
  if (!tty_->controlling()) e.resize = e.resize || SizeChanged();
  if (e.terminate != 0) Terminate(e.terminate, EndedBy(e.terminate));
  if (const int err = tty_->LostBy(); err != 0)
    Terminate(SIGHUP, Status::Failed("writing to the terminal", err).Text());
  if (e.suspend) {
    Suspend();
    return;
  }
  if (e.resumed) tty_->Take();  // whoever stopped us may have changed the modes
  if (e.resumed || e.resize) {
    const bool wasSmall = small_;
    UpdateSize();
    if (wasSmall && !small_) DropInputTypedAtTheNotice();
    // An outside program's output cannot be drawn again, so a resize that
    // leaves room for the screen keeps it; a resume may follow anything.
    if (e.resumed || small_ || !renderer_.HoldsOutsideOutput()) Repaint();
  }
}

// Without a controlling terminal no shell would bring VELT back.
void TerminalConsole::Suspend() {
  if (!relay_->CanStop() || !tty_->controlling()) return;
  tty_->Write(MoveTo(std::min(rows_, kScreenRows), 1) + "\r\n");
  tty_->Write(renderer_.CursorForOthers());
  tty_->Give(true);
  relay_->StopSelf();
  const SignalEvents e = relay_->Take();  // the SIGCONT that woke us
  if (e.terminate != 0) Terminate(e.terminate, EndedBy(e.terminate));
  tty_->Take();
  UpdateSize();
  Repaint();
}

// A lost terminal ends the session as the hangup that comes with it would.
void TerminalConsole::Terminate(int sig, const std::string& why) {
  tty_->Write(MoveTo(std::min(rows_, kScreenRows), 1) + "\r\n");
  if (end_ == OutsideEnd::Report) throw EndedFromOutside(sig, why);
  Restore();
  std::fprintf(stderr, "%s: %s\n", name_.c_str(), EndedBy(sig).c_str());
  std::fflush(stderr);
  SignalRelay::DieBy(sig);
}

// Hands what the terminal has to the decoder; fails when the terminal has
// gone away.
Status TerminalConsole::ReadInput() {
  char buffer[4096];
  const ssize_t n = ::read(tty_->fd(), buffer, sizeof buffer);
  if (n > 0) decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), Now());
  if (n == 0) return Status::Failed("the terminal has gone away", 0);
  if (n < 0 && errno != EINTR && errno != EAGAIN) return Status::FromErrno("reading the terminal");
  return {};
}

// Blocks in poll(2) until a byte or a signal comes, or a pending ESC is due
// (or it is time to look at the size of a terminal that sends no SIGWINCH);
// or `wake` is readable or the time is `until`, which is what true says.
bool TerminalConsole::WaitForInput(int wake, std::optional<KeyDecoder::Millis> until) {
  long long timeout = -1;
  if (const auto due = decoder_.Deadline()) timeout = std::clamp<long long>((*due - Now()).count() + 1, 0, 1000);
  if (!tty_->controlling()) timeout = timeout < 0 ? kSizeWatch : std::min<long long>(timeout, kSizeWatch);
  if (until) {
    const long long left = (*until - Now()).count();
    if (left <= 0) return true;
    timeout = timeout < 0 ? left : std::min(timeout, left);
  }
  pollfd fds[3] = {{tty_->fd(), POLLIN, 0}, {relay_->fd(), POLLIN, 0}, {wake, POLLIN, 0}};
  if (::poll(fds, wake >= 0 ? 3 : 2, static_cast<int>(std::min<long long>(timeout, 1 << 30))) < 0)
    return false;  // EINTR: the relay has it
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
    if (const Status read = ReadInput(); !read.ok()) Terminate(SIGHUP, read.Text());
  return wake >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Nothing to read yet, without waiting: poll(2) with no timeout.
bool TerminalConsole::InputWaiting() const {
  pollfd fd{tty_->fd(), POLLIN, 0};
  return ::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0;
}

// An input is waiting when the decoder has one whole, from what was read
// before or what the terminal holds now.  Ctrl-Z is never waiting, so the
// screen is up to date when VELT suspends and when it is repainted on
// resume; nor is any input while the terminal is too small: the notice
// answers it.
bool TerminalConsole::InputReady() {
  if (small_) return false;
  while (!ahead_) {
    ahead_ = decoder_.NextEvent(Now());
    if (ahead_) break;
    if (!InputWaiting() || !ReadInput().ok()) return false;  // ReadEvent finds out a lost terminal
  }
  return !IsCtrlZ(*ahead_);
}

// Ctrl-Z suspends here too, so that the watching goes on after it; and
// the notice of a terminal too small answers its keys as in ReadEvent.
bool TerminalConsole::AwaitInput(int wake, int millis) {
  const std::optional<KeyDecoder::Millis> until =
      millis < 0 ? std::nullopt : std::optional(Now() + KeyDecoder::Millis(millis));
  for (;;) {
    ServiceSignals();
    if (small_) AnswerAtNotice();
    if (InputReady()) return true;
    if (ahead_ && IsCtrlZ(*ahead_)) {
      ahead_.reset();
      Suspend();
      continue;
    }
    if (WaitForInput(wake, until)) return false;
  }
}

InputEvent TerminalConsole::ReadEvent() {
  for (;;) {
    ServiceSignals();
    if (small_) {
      AnswerAtNotice();
    } else if (std::optional<InputEvent> event = NextInput()) {
      if (!IsCtrlZ(*event)) return std::move(*event);
      Suspend();
      continue;
    }
    WaitForInput();
  }
}

std::optional<InputEvent> TerminalConsole::NextInput() {
  std::optional<InputEvent> event = std::exchange(ahead_, std::nullopt);
  if (!event) event = decoder_.NextEvent(Now());
  return event;
}

void TerminalConsole::DiscardInput() {
  decoder_.Discard();
  ahead_.reset();
}

void TerminalConsole::Run(std::string_view line) {
  // Keys typed ahead that VELT read but did not use were meant for the
  // screen that is going away: neither the child nor the main screen
  // after it should get them.
  DiscardInput();
  tty_->Write(renderer_.CursorForOthers());
  const Status ran = RunOutsideProgram(line, *tty_, *relay_);
  renderer_.ForgetCursorAndColours();  // the child's output stays; where it left off is unknown
  // A terminal made too small meanwhile shows the notice, and not the
  // screen after the program drawn beyond its edges first.
  UpdateSize();
  // The one failure that ends VELT: without a command processor no file
  // command can run, and every entry point would have to carry the failure
  // back to main.  So it is thrown, and main restores the terminal and says it.
  if (!ran.ok()) throw CommandProcessorError(ran.Text());
}

}  // namespace velt
