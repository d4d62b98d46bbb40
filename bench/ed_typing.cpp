// ed's typing in overwrite mode in a master file of a million records, each
// key drawn as a user sees it: in the file taken as records, beside the
// same file taken as plain text (as ed typed in every file before it knew
// records).  Goal: no slower.  Insert mode in records, which keeps each
// field's rest within the field, for the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ed_session.h"
#include "pc/keys.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 1'000'000;
constexpr int kKeysPerRound = 4000;

const std::string& Bytes() {
  static const std::string bytes = velt::bench::EdRecords(kLines);
  return bytes;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Letters typed along the user field of line after line (Down and Home
// between them), each key drawn; the seconds a key takes.
double TypeARound(velt::bench::EdSession& s) {
  static const std::string down = velt::ExtendedKey(velt::kScanDown), home = velt::ExtendedKey(velt::kScanHome);
  const Clock::time_point start = Clock::now();
  for (int k = 0; k < kKeysPerRound; ++k) {
    if (k % 8 == 7) {
      s.editor.HandleKey(down);
      s.editor.HandleKey(home);
    } else {
      s.editor.HandleKey(std::string(1, static_cast<char>('a' + k % 26)));
    }
    s.editor.Draw();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kKeysPerRound;
}

// The three, a round of each in turn, so that the machine's load falls on
// each alike.
void BM_TypingInAMillionRecords(benchmark::State& state) {
  velt::bench::EdSession plain(Bytes()), records(Bytes()), inserting(Bytes());
  records.doc.records = inserting.doc.records = true;
  plain.Keys({velt::ExtendedKey(velt::kScanIns)});
  records.Keys({velt::ExtendedKey(velt::kScanIns)});
  std::vector<double> a, b, c;
  for (auto _ : state) {
    a.push_back(TypeARound(plain) * 1e6);
    b.push_back(TypeARound(records) * 1e6);
    c.push_back(TypeARound(inserting) * 1e6);
    state.SetIterationTime(1e-6 * (a.back() + b.back() + c.back()) * kKeysPerRound);
  }
  state.counters["plain_overwrite_us"] = Median(a);
  state.counters["records_overwrite_us"] = Median(b);
  state.counters["records_insert_us"] = Median(c);
  const double ratio = Median(b) / Median(a);
  state.counters["records_vs_plain"] = ratio;
  state.SetLabel(ratio <= 1.05 ? "goal: overwrite in records no slower, met"
                               : "goal: overwrite in records no slower, MISSED");
}

}  // namespace

BENCHMARK(BM_TypingInAMillionRecords)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
