// list's search within a field across a master file of a gigabyte (13.6
// million records) in memory, beside its ordinary search, the runs
// interleaved and their medians compared.  The text sought stands in the
// department of a record 200 from the end; a decoy of the same letters
// stands in the user name of every thousandth record, which the search
// within the department passes over and the ordinary one compares and
// drops.  Goal: within 1.2 x the ordinary search.  Beside them, for the
// figure, a search within a field for a text that stands outside it in
// one record of fourteen (a department sought as a user name).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_pattern.h"
#include "records/record_layout.h"
#include "sample_records.h"

namespace {

using Clock = std::chrono::steady_clock;
using velt::list::FilePattern;
constexpr std::size_t kRecords = 13'600'000;
constexpr std::size_t kLine = velt::kRecordWidth + 1;
constexpr std::size_t kTarget = kRecords - 200;

const std::string& Text() {
  static const std::string text = [] {
    std::string bytes;
    bytes.reserve(kRecords * kLine);
    velt::sample::WriteRecords(kRecords, 7, [&](std::string_view block) {
      bytes.append(block);
      return true;
    });
    const auto dept = static_cast<std::size_t>(velt::kDepartmentField.first - 1);
    for (std::size_t r = 0; r < kRecords; r += 1000) bytes.replace(r * kLine, 7, "ZQXDEPT");
    bytes.replace(kTarget * kLine + dept, 11, "ZQXDEPT ZQX");
    return bytes;
  }();
  return text;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Search {
  const char* name;
  const char* text;
  const velt::RecordField* field;
  std::size_t at;  // where it must be found
};

void BM_FieldSearchBesideOrdinary(benchmark::State& state) {
  const std::string& text = Text();
  const auto dept = static_cast<std::size_t>(velt::kDepartmentField.first - 1);
  const Search searches[] = {
      {"ordinary_s", "ZQXDEPT ZQX", nullptr, kTarget * kLine + dept},
      {"in_field_s", "ZQXDEPT", &velt::kDepartmentField, kTarget * kLine + dept},
      {"dense_decoys_s", "Shipping", &velt::kUserField, std::string_view::npos},
  };
  std::vector<std::vector<double>> seconds(std::size(searches));
  for (auto _ : state) {
    double total = 0;
    for (std::size_t k = 0; k < std::size(searches); ++k) {
      const Search& s = searches[k];
      const auto pattern = FilePattern::Make(s.text, true, velt::tools::Encoding::PcText, s.field);
      const Clock::time_point start = Clock::now();
      const std::size_t at = pattern->Next(text, 0);
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      if (at != s.at) state.SkipWithError((std::string(s.name) + " found the wrong place").c_str());
      seconds[k].push_back(took);
      total += took;
    }
    state.SetIterationTime(total);
  }
  for (std::size_t k = 0; k < std::size(searches); ++k) state.counters[searches[k].name] = Median(seconds[k]);
  const double ratio = Median(seconds[1]) / Median(seconds[0]);
  state.counters["in_field_vs_ordinary"] = ratio;
  state.SetLabel(ratio <= 1.2 ? "goal <= 1.2 x met" : "GOAL <= 1.2 x MISSED");
}

}  // namespace

BENCHMARK(BM_FieldSearchBesideOrdinary)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
