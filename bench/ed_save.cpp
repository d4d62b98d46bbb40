// ed's save of a master file of ten million records (790 MB) after one
// typed character, on a pseudo-terminal as a user runs it: Ctrl-S, from
// the key to the frame that says it is saved, beside F3 then E, from the
// key to the editor's end (goal: no slower); both beside cp of the same
// bytes to a file beside it (goal: at most 1.5 x cp, the median of the
// rounds' ratios), and, for what the flush costs, cp followed by sync of
// the copy; and ed's peak memory after the save beside that after the
// open (goal: the text is not copied, so no more than a few MiB above
// it).  Medians of interleaved rounds, each in an editor of its own, the
// file in TMPDIR; the dirty pages of the run before are written out
// before each timed step, else the one that follows pays for them.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
  ::sync();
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
  ::sync();
  const Clock::time_point start = Clock::now();
  ed.Send("e");
  save.seconds = Seconds(ed.WaitEnd(120) - start);
  return save;
}

// The seconds a command takes to its end, run as a shell would run it.
double CommandSeconds(const std::vector<std::string>& argv) {
  ::sync();
  const Clock::time_point start = Clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("failed: " + argv[0]);
  return Seconds(Clock::now() - start);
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
    velt::sample::WriteRecords(kRecords, 7, [&](std::string_view bytes) {
      return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    });
  }
  const std::string copy = file + ".cp";
  for (auto _ : state) {
    std::vector<double> goOn, leave, cp, cpSync, goOnPerCp, leavePerCp, openPeak, savePeak;
    for (int round = 0; round < kRounds; ++round) {
      double seconds[4] = {};
      for (int k = 0; k < 4; ++k) {  // each round starts with another
        switch ((round + k) % 4) {
          case 0: {
            const Save s = SaveAndGoOn(file);
            seconds[0] = s.seconds;
            openPeak.push_back(s.openPeakMib);
            savePeak.push_back(s.savePeakMib);
            break;
          }
          case 1: seconds[1] = SaveAndLeave(file).seconds; break;
          case 2: seconds[2] = CommandSeconds({"cp", file, copy}); break;
          default: seconds[3] = CommandSeconds({"sh", "-c", "cp \"$1\" \"$2\" && sync \"$2\"", "sh", file, copy});
        }
      }
      goOn.push_back(seconds[0]);
      leave.push_back(seconds[1]);
      cp.push_back(seconds[2]);
      cpSync.push_back(seconds[3]);
      goOnPerCp.push_back(seconds[0] / seconds[2]);
      leavePerCp.push_back(seconds[1] / seconds[2]);
    }
    struct stat st {};
    ::stat(file.c_str(), &st);
    state.counters["file_MiB"] = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    state.counters["save_go_on_s"] = Median(goOn);
    state.counters["save_leave_s"] = Median(leave);
    state.counters["cp_s"] = Median(cp);
    state.counters["cp_sync_s"] = Median(cpSync);
    state.counters["go_on_per_cp"] = Median(goOnPerCp);
    state.counters["leave_per_cp"] = Median(leavePerCp);
    state.counters["open_peak_MiB"] = Median(openPeak);
    state.counters["save_peak_MiB"] = Median(savePeak);
    const bool met = Median(goOn) <= Median(leave) * 1.05 && Median(savePeak) <= Median(openPeak) + 8;
    const bool nearCp = Median(goOnPerCp) <= 1.5 && Median(leavePerCp) <= 1.5;
    state.SetLabel(std::string(met ? "goals: no slower, no copy: met" : "GOALS: NO SLOWER, NO COPY: MISSED") +
                   (nearCp ? "; within 1.5 x cp: met" : "; WITHIN 1.5 X CP: MISSED"));
  }
  ::unlink(copy.c_str());
  ::unlink(file.c_str());
}

}  // namespace

BENCHMARK(BM_SaveAndGoOnBesideSaveAndLeave)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
