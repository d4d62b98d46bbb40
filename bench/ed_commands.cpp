// ed's commands on big files, from the key to the screen drawn again:
// going to line 9,000,000 of a file of ten million lines (goal <= 10 ms),
// and replacing a text that stands in every record of a million lines, all
// of it at once (goal <= 1 s), with the one step that undoes it (goal
// <= 1 s) and the memory that step keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ed_session.h"
#include "pc/keys.h"

namespace {

using Clock = std::chrono::steady_clock;
using velt::bench::EdSession;
namespace key = velt::test::key;

constexpr double kMB = 1024.0 * 1024.0;
const std::string kCtrlG(1, '\x07');
const std::string kReplace(1, '\x1c');
const std::string kUndo(1, '\x15');
const std::string kRedo(1, '\x12');

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> keys;
  for (const char ch : text) keys.emplace_back(1, ch);
  return keys;
}

double MedianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Ctrl-G, the number and Enter, each key drawn as a user sees it; then the
// screen at the line.  From the top, and back from the end.
void BM_GoToLine9MillionOf10Million(benchmark::State& state) {
  constexpr int kLines = 10'000'000;
  EdSession s(velt::bench::EdRecords(kLines));
  std::vector<std::string> answer = Typed("9000000");
  answer.push_back(key::Enter);
  std::vector<double> ms;
  for (auto _ : state) {
    s.Keys({state.range(0) == 0 ? key::CtrlHome : key::CtrlEnd});
    s.editor.Draw();
    const Clock::time_point start = Clock::now();
    s.Keys({kCtrlG}, answer);
    s.editor.Draw();
    const double took = Since(start);
    state.SetIterationTime(took);
    ms.push_back(took * 1e3);
  }
  if (s.editor.Line() != 8'999'999) state.SkipWithError("not on line 9,000,000");
  state.counters["median_ms"] = MedianOf(ms);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
  state.SetLabel(std::string(state.range(0) == 0 ? "from the top" : "from the end") +
                 (ms.back() <= 10 ? ", goal <= 10 ms met" : ", GOAL <= 10 ms MISSED"));
}

// "ETHERNET-01" stands in every record: replaced by a name of another
// length from the top, A at the first question; then Ctrl-U and Ctrl-R.
void BM_ReplaceAllInAMillionRecords(benchmark::State& state) {
  constexpr int kLines = 1'000'000;
  const std::string bytes = velt::bench::EdRecords(kLines);
  std::vector<std::string> answers = Typed("ethernet-01");
  answers.push_back(key::Enter);
  for (const std::string& k : Typed("TOKEN-RING-4")) answers.push_back(k);
  answers.push_back(key::Enter);
  answers.push_back("a");
  double replaceS = 0, undoS = 0, redoS = 0, heldMB = 0;
  for (auto _ : state) {
    EdSession s(bytes);
    s.Keys({key::CtrlHome});
    const std::size_t heapBefore = mallinfo2().uordblks;
    Clock::time_point start = Clock::now();
    s.Keys({kReplace}, answers);
    s.editor.Draw();
    replaceS = Since(start);
    heldMB = static_cast<double>(mallinfo2().uordblks - heapBefore) / kMB;
    if (s.editor.Message() != "Replaced 1000000 places after the cursor") state.SkipWithError("not all replaced");
    start = Clock::now();
    s.Keys({kUndo});
    s.editor.Draw();
    undoS = Since(start);
    if (s.doc.changed || s.doc.text.Bytes() != bytes) state.SkipWithError("the undo did not take it all back");
    start = Clock::now();
    s.Keys({kRedo});
    s.editor.Draw();
    redoS = Since(start);
  }
  state.counters["replace_s"] = replaceS;
  state.counters["undo_s"] = undoS;
  state.counters["redo_s"] = redoS;
  state.counters["held_MB"] = heldMB;
  const bool met = replaceS <= 1 && undoS <= 1;
  state.SetLabel(met ? "goals <= 1 s, <= 1 s met" : "GOALS <= 1 s, <= 1 s MISSED");
}

}  // namespace

// clang-format off
BENCHMARK(BM_GoToLine9MillionOf10Million)->Arg(0)->Arg(1)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
// clang-format on
BENCHMARK(BM_ReplaceAllInAMillionRecords)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
