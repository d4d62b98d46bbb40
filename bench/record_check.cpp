// The record check of ten million records (790 MB) in memory, on the
// processors the process may use and on two of them (as under
// taskset -c 0,1), for three kinds of names: the sample's (a few thousand
// names, so nearly every record shares its name), every name different (the
// most names to tell apart), and one name in every record.
//   Goal: at most 1 s on 15 processors, 3 s on 2.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/records/record_check.h"
#include "common/workers/worker_pool.h"
#include "sample_records.h"

namespace {

constexpr std::size_t kRecords = 10'000'000;

enum Names { kSampleNames, kAllDifferent, kAllTheSame };

std::string MakeRecords(Names names) {
  std::string text;
  text.reserve(kRecords * 79);
  velt::sample::WriteRecords(kRecords, 7, [&](std::string_view block) {
    text.append(block);
    return true;
  });
  for (std::size_t r = 0; r < kRecords && names != kSampleNames; ++r) {
    char name[25];
    std::snprintf(name, sizeof name, "%-24s",
                  names == kAllTheSame ? "Smith, John" : ("User " + std::to_string(r)).c_str());
    text.replace(r * 79, 24, name, 24);
  }
  return text;
}

const std::string& Records(Names names) {
  static std::string texts[3];
  if (texts[names].empty()) texts[names] = MakeRecords(names);
  return texts[names];
}

// Runs on the first `cores` processors it may use, as taskset would start it.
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

void Check(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(0));
  const std::string& text = Records(names);
  const Cores cores(static_cast<int>(state.range(1)));
  const unsigned threads = velt::tools::ThreadsForRecordCheck();
  std::size_t breaking = 0;
  for (auto _ : state) {
    const auto check =
        velt::tools::CheckRecords(velt::tools::RecordBytes(text), velt::tools::Encoding::PcText, threads);
    if (!check || check->Records() != kRecords) state.SkipWithError("the check did not count every record");
    breaking = check ? check->Breaking() : 0;
  }
  state.counters["threads"] = threads;
  state.counters["breaking"] = static_cast<double>(breaking);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Arguments(benchmark::internal::Benchmark* b) {
  const int all = static_cast<int>(velt::tools::AvailableProcessors());
  for (const int names : {kSampleNames, kAllDifferent, kAllTheSame})
    for (const int cores : {all, 2}) b->Args({names, cores});
  b->ArgNames({"names", "cores"});
}

BENCHMARK(Check)->Apply(Arguments)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
