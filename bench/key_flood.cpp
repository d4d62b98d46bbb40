// VELT under a flood of keys, on a real pseudo-terminal: the bytes written
// after the first frame when 10,001 Right arrows arrive at once (goal <=
// 2,000) and the time a key from the first byte typed to the last byte
// shown, beside one showing: one arrow typed on its own, its bytes and the
// time from its key to its frame (the median of 200).  The flood is one
// item past a multiple of the bar's five, so it must end in a showing.
//
// VELT runs in a child process whose controlling terminal is the pty, the
// console and the shell as in the program; this process is the terminal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty.h"
#include "menu/context.h"
#include "shell/trampoline.h"
#include "terminal/console.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kFrameEnd = "\x1b[?2026l";
constexpr std::string_view kFrameBegin = "\x1b[?2026h";
constexpr int kFloodKeys = 10001;
constexpr int kSingles = 200;
constexpr auto kQuiet = std::chrono::milliseconds(300);

[[noreturn]] void RunVeltOn(const velt::test::Pty& pty) {
  if (pty.BecomeControllingTerminal() < 0) ::_exit(10);
  ::setenv("TERM", "xterm", 1);  // the pty is one, whatever ran the bench
  auto opened = velt::Console::Open("velt");
  if (!opened.ok()) ::_exit(11);
  velt::Console& console = *opened.value();
  velt::Velt v(console.keyboard(), console.speaker(), console.runner());
  v.video.SetPresenter(&console.presenter());
  velt::RunVelt(v);
  ::_exit(0);
}

// The terminal side: VELT's output as it comes, keys typed without blocking.
class PtyTerminal {
 public:
  PtyTerminal() {
    // Keys are typed without blocking, while VELT's output is taken.
    if (!pty_.ok() || !pty_.SetSize(80, 25) || ::fcntl(master_, F_SETFL, O_NONBLOCK) != 0) std::abort();
    child_ = ::fork();
    if (child_ < 0) std::abort();
    if (child_ == 0) RunVeltOn(pty_);
  }
  ~PtyTerminal() {
    ::kill(child_, SIGTERM);
    while (Pump(std::chrono::milliseconds(100))) {
    }
    ::waitpid(child_, nullptr, 0);
  }

  // Types `keys` while taking what VELT writes; true while anything came
  // within `wait`.  Output read is appended to `out`, `last` its time.
  bool Pump(Clock::duration wait) {
    pollfd p{master_, static_cast<short>(POLLIN | (typing_.empty() ? 0 : POLLOUT)), 0};
    const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
    if (::poll(&p, 1, ms) <= 0) return false;
    if ((p.revents & POLLOUT) != 0) {
      const ssize_t n = ::write(master_, typing_.data(), typing_.size());
      if (n > 0) typing_.erase(0, static_cast<std::size_t>(n));
    }
    if ((p.revents & POLLIN) == 0) return (p.revents & POLLHUP) == 0;
    char buffer[65536];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    out.append(buffer, static_cast<std::size_t>(n));
    last = Clock::now();
    return true;
  }
  // Until nothing has come for kQuiet.
  void Settle() {
    while (Pump(kQuiet) || !typing_.empty()) {
    }
  }
  // Until a frame has ended.
  void UntilFrame() {
    while (!(out.size() >= kFrameEnd.size() && out.ends_with(kFrameEnd))) Pump(std::chrono::seconds(5));
  }
  void Type(std::string_view keys) { typing_.append(keys); }

  std::string out;
  Clock::time_point last{};

 private:
  velt::test::Pty pty_;
  const int master_ = pty_.master();
  pid_t child_ = -1;
  std::string typing_;
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void BM_FloodOfArrowsBesideOneShowing(benchmark::State& state) {
  for (auto _ : state) {
    PtyTerminal terminal;
    terminal.Settle();  // the first frame
    std::vector<double> singleTimes;
    std::vector<double> singleBytes;
    for (int i = 0; i < kSingles; ++i) {
      terminal.out.clear();
      const Clock::time_point typed = Clock::now();
      terminal.Type(kRight);
      terminal.UntilFrame();
      singleTimes.push_back(Micros(terminal.last - typed));
      singleBytes.push_back(static_cast<double>(terminal.out.size()));
    }
    terminal.Settle();
    terminal.out.clear();
    std::string flood;
    for (int i = 0; i < kFloodKeys; ++i) flood += kRight;
    const Clock::time_point typed = Clock::now();
    terminal.Type(flood);
    terminal.Settle();
    std::nth_element(singleTimes.begin(), singleTimes.begin() + kSingles / 2, singleTimes.end());
    std::nth_element(singleBytes.begin(), singleBytes.begin() + kSingles / 2, singleBytes.end());
    state.counters["flood_bytes"] = static_cast<double>(terminal.out.size());
    state.counters["flood_showings"] = static_cast<double>(Count(terminal.out, kFrameBegin));
    state.counters["flood_us_a_key"] = Micros(terminal.last - typed) / kFloodKeys;
    state.counters["one_bytes"] = singleBytes[kSingles / 2];
    state.counters["one_us"] = singleTimes[kSingles / 2];
    state.SetLabel(terminal.out.size() <= 2000 ? "goal <= 2,000 bytes met" : "GOAL <= 2,000 BYTES MISSED");
  }
}

}  // namespace

BENCHMARK(BM_FloodOfArrowsBesideOneShowing)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
