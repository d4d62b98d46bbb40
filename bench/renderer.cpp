// The renderer's bytes and the time from a key's arrival to its screen
// being written.  Bytes: a showing with nothing changed (goal 0), one
// highlight move on the main bar (goal <= 100), the whole main screen from a
// cleared terminal (goal <= 4000).  Time: a bar move from the key's bytes
// through the decoder, the shell and the renderer to write(2) on /dev/null,
// median CPU time over 10,000 moves (goal < 0.2 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "harness/session.h"
#include "keyboard/key_decoder.h"
#include "terminal/renderer.h"

namespace {

using velt::Renderer;
using velt::ScreenFrame;
using velt::TerminalTraits;
using velt::Video;

// The frame of a screen, drawn whole or as a change.
ScreenFrame FrameOf(Video video, bool repaint) {
  ScreenFrame frame = video.TakeFrame();
  frame.repaint = repaint;
  return frame;
}

// The main screen as BuildMainScreen leaves it, and after one Right.
struct MainScreens {
  ScreenFrame whole;  // from a cleared terminal
  ScreenFrame main;
  ScreenFrame moved;
  MainScreens() {
    velt::test::Session s;
    s.Run({velt::test::key::Right});
    whole = FrameOf(s.waits.at(0).video, true);
    main = FrameOf(s.waits.at(0).video, false);
    moved = FrameOf(s.waits.at(1).video, false);
  }
};

const MainScreens& Screens() {
  static const MainScreens screens;
  return screens;
}

TerminalTraits Traits(const benchmark::State& state) { return {state.range(0) != 0, state.range(1) != 0}; }

void Label(benchmark::State& state) {
  state.SetLabel(std::string(state.range(0) ? "utf8" : "ascii") + (state.range(1) ? " truecolor" : " 16 colours"));
}

void BM_WholeMainScreenFromCleared(benchmark::State& state) {
  Renderer renderer(Traits(state));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = renderer.Render(Screens().whole).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  Label(state);
}

void BM_BarMove(benchmark::State& state) {
  Renderer renderer(Traits(state));
  renderer.Render(Screens().whole);
  std::size_t bytes = 0;
  bool moved = false;
  for (auto _ : state) {
    moved = !moved;
    bytes = renderer.Render(moved ? Screens().moved : Screens().main).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  Label(state);
}

void BM_NothingChanged(benchmark::State& state) {
  Renderer renderer(Traits(state));
  renderer.Render(Screens().whole);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = renderer.Render(Screens().main).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  Label(state);
}

double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The real renderer writing to /dev/null; notes when each showing is written.
class NullPresenter : public velt::Presenter {
 public:
  explicit NullPresenter(TerminalTraits traits) : renderer_(traits), fd_(::open("/dev/null", O_WRONLY)) {}
  ~NullPresenter() override { ::close(fd_); }
  void Show(const ScreenFrame& frame) override {
    const std::string& bytes = renderer_.Render(frame);
    if (!bytes.empty() && ::write(fd_, bytes.data(), bytes.size()) < 0) std::abort();
    if (keyArrived_ >= 0) {
      times.push_back(CpuMicros() - keyArrived_);
      keyArrived_ = -1;
    }
  }
  void KeyArrived() { keyArrived_ = CpuMicros(); }
  std::vector<double> times;

 private:
  Renderer renderer_;
  int fd_;
  double keyArrived_ = -1;
};

void BM_KeyToScreenBarMove(benchmark::State& state) {
  constexpr int kMoves = 10000;
  double median = 0;
  for (auto _ : state) {
    velt::test::Session s;
    NullPresenter presenter(Traits(state));
    s.v.video.SetPresenter(&presenter);
    velt::KeyDecoder decoder;
    int sent = 0;
    s.keyboard.onWait = [&] {  // the bytes of Right arrive
      if (sent++ == kMoves) return;
      presenter.KeyArrived();
      decoder.Feed("\x1b[C", velt::KeyDecoder::Millis(0));
      s.keyboard.keys.push_back(*decoder.Next(velt::KeyDecoder::Millis(0)));
    };
    s.Run({});
    std::vector<double>& t = presenter.times;
    std::nth_element(t.begin(), t.begin() + static_cast<long>(t.size() / 2), t.end());
    median = t[t.size() / 2];
    state.counters["moves"] = static_cast<double>(t.size());
  }
  state.counters["median_us"] = median;
  Label(state);
}

}  // namespace

BENCHMARK(BM_NothingChanged)->Args({1, 0})->Args({0, 0})->Args({1, 1});
BENCHMARK(BM_BarMove)->Args({1, 0})->Args({0, 0})->Args({1, 1});
BENCHMARK(BM_WholeMainScreenFromCleared)->Args({1, 0})->Args({0, 0})->Args({1, 1});
BENCHMARK(BM_KeyToScreenBarMove)->Args({1, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
