// ed's record check of a master file of ten million records (790 MB), on
// the processors the process may use and on two of them: of the file as
// opened (read from its bytes, with the records that break its shape kept
// by their texts), and of the text after an edit (from a copy of the line
// table, taken on the editor's thread: the only part typing waits for).
//   Goal: at most 1 s on 15 processors, 3 s on 2; the copy within 0.1 s.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/workers/worker_pool.h"
#include "ed_session.h"
#include "record_watch.h"
#include "sample_records.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kRecords = 10'000'000;

const std::string& Bytes() {
  static const std::string bytes = [] {
    std::string text;
    text.reserve(kRecords * 79);
    velt::sample::WriteRecords(kRecords, 7, [&](std::string_view block) {
      text.append(block);
      return true;
    });
    return text;
  }();
  return bytes;
}

// On the first `cores` processors the process may use, as taskset would.
class Cores {
 public:
  explicit Cores(int cores) {
    sched_getaffinity(0, sizeof saved_, &saved_);
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &set);
        ++taken;
      }
    sched_setaffinity(0, sizeof set, &set);
  }
  ~Cores() { sched_setaffinity(0, sizeof saved_, &saved_); }

 private:
  cpu_set_t saved_;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Each round on a file just opened.
void BM_EdRecordCheckOfTenMillion(benchmark::State& state) {
  const Cores cores(static_cast<int>(state.range(0)));
  const velt::tools::Encoding encoding = velt::tools::Encoding::PcText;
  double opened = 0, edited = 0, copy = 0;
  for (auto _ : state) {
    velt::bench::EdSession s(Bytes());
    velt::ed::RecordWatch watch;
    Clock::time_point start = Clock::now();
    watch.Check(s.doc.text, encoding);
    watch.Finish();
    opened = Since(start);
    s.doc.text.Edit(5'000'000).append("x");
    start = Clock::now();
    watch.Check(s.doc.text, encoding);  // returns once the copy is taken
    copy = Since(start);
    watch.Finish();
    edited = Since(start);
    if (watch.Last() == nullptr || watch.Last()->Records() != kRecords) state.SkipWithError("not every record checked");
    state.SetIterationTime(opened + edited);
  }
  state.counters["opened_s"] = opened;
  state.counters["edited_s"] = edited;
  state.counters["copy_s"] = copy;
  const double goal = state.range(0) <= 2 ? 3.0 : 1.0;
  state.SetLabel(std::max(opened, edited) <= goal && copy <= 0.1 ? "goals met" : "GOALS MISSED");
}

void Arguments(benchmark::internal::Benchmark* b) {
  b->Arg(static_cast<int>(velt::tools::AvailableProcessors()))->Arg(2)->ArgName("cores");
}

BENCHMARK(BM_EdRecordCheckOfTenMillion)->Apply(Arguments)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
