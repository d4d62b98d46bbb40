// ed's undo: what the history of 100,000 single-character edits costs in
// memory (goal <= 16 MB), and how long one undo takes on a file of a
// million lines, from the key to the screen drawn again (goal < 1 ms).
//
// Memory is counted by the allocator: the live heap bytes that the edits
// add in a whole editor session, less what the same changes add to a text
// buffer alone.  Each edit is its own undo step (one per line), the worst
// case; a single line typed into is shown beside for comparison.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ed_session.h"
#include "pc/keys.h"
#include "text_change.h"

namespace {

std::atomic<long long> liveBytes{0};

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using velt::ed::TextBuffer;
using velt::ed::TextChange;

constexpr double kMB = 1024.0 * 1024.0;

std::string Records(int count) { return velt::bench::EdRecords(count); }
using Session = velt::bench::EdSession;

namespace key = velt::test::key;
const std::string kUndo = "\x15";
const std::string kCtrlD = "\x04";

// One kind of single-character edit: its keys, made once on each line (or
// all on the first line), and the change it makes in the text.
struct EditKind {
  const char* name;
  std::vector<std::string> keys;
  TextChange (*change)(std::size_t line);
  bool oneLine = false;
};

const EditKind kEditKinds[] = {
    // clang-format off
    {"typed, one step each", {"x", key::Down, key::Home}, [](std::size_t l) { return TextChange::Replace(l, 0, 0, "x"); }},
    {"deleted, one step each", {key::Del, key::Down}, [](std::size_t l) { return TextChange::Replace(l, 0, 1, ""); }},
    {"line breaks, one step each", {key::Enter}, [](std::size_t l) { return TextChange::Split(l, 0, velt::ed::Ending::Lf); }},
    // clang-format on
    {"typed into one line", {"x"}, [](std::size_t) { return TextChange::Replace(0, 0, 0, "x"); }, true},
};

void BM_HistoryOf100kEdits(benchmark::State& state) {
  constexpr int kEdits = 100000;
  const EditKind& kind = kEditKinds[state.range(0)];
  const std::string bytes = Records(kEdits + 1);
  double history = 0;
  double session = 0;
  for (auto _ : state) {
    long long editorBytes = 0;
    {
      Session s(bytes);
      const long long before = liveBytes.load();
      for (int i = 0; i < kEdits; ++i) s.Keys(kind.keys);
      s.editor.HandleKey(key::CtrlHome);  // the last typing ends as a step
      editorBytes = liveBytes.load() - before;
    }
    long long bufferBytes = 0;
    {
      TextBuffer text = TextBuffer::FromBytes(bytes);
      const long long before = liveBytes.load();
      for (int i = 0; i < kEdits; ++i) {
        TextChange undo = velt::ed::ApplyChange(text, kind.change(kind.oneLine ? 0 : static_cast<std::size_t>(i)));
        benchmark::DoNotOptimize(undo);
      }
      bufferBytes = liveBytes.load() - before;
    }
    session = static_cast<double>(editorBytes) / kMB;
    history = static_cast<double>(editorBytes - bufferBytes) / kMB;
  }
  state.counters["history_MB"] = history;
  state.counters["history_B_per_edit"] = history * kMB / kEdits;
  state.counters["session_MB"] = session;
  state.SetLabel(std::string(kind.name) + (history <= 16 ? ", goal <= 16 MB met" : ", GOAL <= 16 MB MISSED"));
}

// One kind of change on the large file, to be undone.
struct UndoKind {
  const char* name;
  std::vector<std::string> change;
};

const UndoKind kUndoKinds[] = {
    {"typing", {"a", "b", "c"}},
    {"deleted line", {key::CtrlY}},
    {"duplicated line", {kCtrlD}},
    {"split line", {key::Right, key::Enter}},
    {"joined lines", {key::End, key::Del}},
};

// Where in the file: near the top, the middle, the end.
std::vector<std::string> GoTo(int place, int lines) {
  std::vector<std::string> keys{key::CtrlHome};
  if (place == 1) keys.insert(keys.end(), static_cast<std::size_t>(lines / 2 / 22), key::PgDn);
  if (place == 2) keys = {key::CtrlEnd, key::Up, key::Up};
  return keys;
}

void BM_UndoStepOnAMillionLines(benchmark::State& state) {
  constexpr int kLines = 1000000;
  static const std::string bytes = Records(kLines);
  const UndoKind& kind = kUndoKinds[state.range(0)];
  Session s(bytes);
  s.Keys(GoTo(static_cast<int>(state.range(1)), kLines));
  std::vector<double> micros;
  for (auto _ : state) {
    s.Keys(kind.change);
    const auto start = std::chrono::steady_clock::now();
    s.editor.HandleKey(kUndo);
    s.editor.Draw();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
  }
  if (s.doc.changed || s.editor.Message() != "") state.SkipWithError("the undo did not take the change back");
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["max_us"] = micros.back();
  static const char* const kPlaces[] = {"top", "middle", "end"};
  state.SetLabel(std::string(kind.name) + " at the " + kPlaces[state.range(1)] +
                 (micros.back() < 1000 ? ", goal < 1 ms met" : ", GOAL < 1 ms MISSED"));
}

}  // namespace

BENCHMARK(BM_HistoryOf100kEdits)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStepOnAMillionLines)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
