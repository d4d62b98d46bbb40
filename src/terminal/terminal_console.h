#pragma once
// The Console on a Unix terminal: keys, mouse events and pastes from
// /dev/tty through the decoder, the video memory through the renderer,
// tones as bells, command lines through the command processor, and signals
// through the relay.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "keyboard/key_decoder.h"
#include "terminal/bell_speaker.h"
#include "terminal/console.h"
#include "terminal/renderer.h"
#include "terminal/signal_relay.h"
#include "terminal/tty.h"

namespace velt {

class TerminalConsole final : public Console, Keyboard, CommandRunner, Presenter {
 public:
  TerminalConsole(std::string_view name, std::unique_ptr<Tty> tty, std::unique_ptr<SignalRelay> relay,
                  TerminalTraits traits, OutsideEnd end = OutsideEnd::Die, KeyForms forms = {});
  ~TerminalConsole() override;

  Keyboard& keyboard() override { return *this; }
  Speaker& speaker() override { return speaker_; }
  CommandRunner& runner() override { return *this; }
  Presenter& presenter() override { return *this; }
  TerminalTraits traits() const override { return traits_; }
  void Restore() override;

  InputEvent ReadEvent() override;
  bool InputReady() override;
  bool AwaitInput(int wake, int millis) override;
  void Run(std::string_view line) override;
  void Show(const ScreenFrame& frame) override;
  void Pace(int cells) override;

 private:
  static bool IsCtrlZ(const InputEvent& event);
  void ServiceSignals();
  void Suspend();
  [[noreturn]] void Terminate(int sig, const std::string& why);
  void Draw(const ScreenFrame& frame);
  void Repaint();
  void UpdateSize();
  bool SizeChanged() const;
  Status ReadInput();
  bool InputWaiting() const;
  bool WaitForInput(int wake = -1, std::optional<KeyDecoder::Millis> until = std::nullopt);
  void DiscardInput();
  std::optional<InputEvent> NextInput();
  // terminal_console_notice.cpp: a terminal smaller than the screen.
  void AskForFullSize();
  std::string NoticeText() const;
  void AnswerAtNotice();
  void DropInputTypedAtTheNotice();

  std::string name_;  // the program's, first on its last line
  std::unique_ptr<Tty> tty_;
  std::unique_ptr<SignalRelay> relay_;
  TerminalTraits traits_;
  Renderer renderer_;
  KeyDecoder decoder_;
  std::optional<InputEvent> ahead_;  // decoded by InputReady, not yet read
  BellSpeaker speaker_;
  std::optional<ScreenFrame> shown_;  // the last frame, for a repaint
  int cols_ = 80;
  int rows_ = 25;
  bool small_ = false;
  bool leaving_ = false;  // the user left at the notice
  OutsideEnd end_;
};

}  // namespace velt
