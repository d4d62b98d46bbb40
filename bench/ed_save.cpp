// ed's save of a master file of ten million records (790 MB) after one
// typed character, on a pseudo-terminal as a user runs it: Ctrl-S, from
// the key to the frame that says it is saved, beside F3 then E, from the
// key to the editor's end (goal: no slower); and ed's peak memory after
// the save beside that after the open (goal: the text is not copied, so no
// more than a few MiB above it).  Medians of interleaved rounds, each in
// an editor of its own, the file in TMPDIR.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "pty_program.h"
#include "sample_records.h"

namespace {

using velt::bench::Clock;
using velt::bench::PtyProgram;
using velt::bench::Seconds;

constexpr std::size_t kRecords = 10'000'000;
constexpr int kRounds = 7;
constexpr std::string_view kF3 = "\x1bOR";
constexpr std::string_view kCtrlS = "\x13";

struct Save {
  double seconds = 0;
  double openPeakMib = 0;  // the peak once the file is on the screen
  double savePeakMib = 0;  // the peak once it is saved (and going on)
};

// ed on the file with one character typed at its top, once it shows.
void Typed(PtyProgram& ed) {
  ed.WaitText("Unchanged", 60);
  ed.Send("X");
  ed.WaitText("Changed", 60);
}

Save SaveAndGoOn(const std::string& file) {
  PtyProgram ed({ED_PROGRAM, file});
  Typed(ed);
  Save save;
  save.openPeakMib = ed.PeakResidentMib();
  const Clock::time_point start = Clock::now();
  ed.Send(kCtrlS);
  save.seconds = Seconds(ed.WaitText("Saved", 120) - start);
  save.savePeakMib = ed.PeakResidentMib();
  ed.Send(kF3);
  ed.Send("q");
  ed.WaitEnd();
  return save;
}

Save SaveAndLeave(const std::string& file) {
  PtyProgram ed({ED_PROGRAM, file});
  Typed(ed);
  Save save;
  save.openPeakMib = ed.PeakResidentMib();
  ed.Send(kF3);
  ed.WaitText("File Menu");
  const Clock::time_point start = Clock::now();
  ed.Send("e");
  save.seconds = Seconds(ed.WaitEnd(120) - start);
  return save;
}

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_SaveAndGoOnBesideSaveAndLeave(benchmark::State& state) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string file = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/ed-save-bench-WIRDAT";
  {
    std::ofstream out(file, std::ios::binary);
    velt::sample::write_records(kRecords, 7, [&](std::string_view bytes) {
      return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    });
  }
  for (auto _ : state) {
    std::vector<double> goOn, leave, openPeak, savePeak;
    for (int round = 0; round < kRounds; ++round) {
      for (int k = 0; k < 2; ++k) {  // each round starts with the other
        if ((round + k) % 2 == 0) {
          const Save s = SaveAndGoOn(file);
          goOn.push_back(s.seconds);
          openPeak.push_back(s.openPeakMib);
          savePeak.push_back(s.savePeakMib);
        } else {
          leave.push_back(SaveAndLeave(file).seconds);
        }
      }
    }
    struct stat st {};
    ::stat(file.c_str(), &st);
    state.counters["file_MiB"] = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    state.counters["save_go_on_s"] = Median(goOn);
    state.counters["save_leave_s"] = Median(leave);
    state.counters["open_peak_MiB"] = Median(openPeak);
    state.counters["save_peak_MiB"] = Median(savePeak);
    const bool met = Median(goOn) <= Median(leave) * 1.05 && Median(savePeak) <= Median(openPeak) + 8;
    state.SetLabel(met ? "goals: no slower, no copy: met" : "GOALS: NO SLOWER, NO COPY: MISSED");
  }
  ::unlink(file.c_str());
}

}  // namespace

BENCHMARK(BM_SaveAndGoOnBesideSaveAndLeave)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
