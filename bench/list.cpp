// list on a master file of a gigabyte, on a terminal of its own, each
// figure beside its peer measured in the same run (the runs interleaved,
// medians printed at the end):
//   The first page, from list's start to its screen, and its resident
//   memory then.  Goal: no slower than before.  The same for the file in
//   UTF-8 (every tenth name begins with three letters beyond ASCII), whose
//   reading the one rule takes from the whole file.  Goal: within 2 times
//   the ASCII file's, warm, and cold: the file's pages dropped from the
//   cache before the start (posix_fadvise, which needs no privilege and
//   leaves the other files' pages, the program's among them, alone).
//   End from the first page, to the last page shown, and list's resident
//   memory then and once the lines are counted; beside less's End (G).
//     Goal: within 10 ms, at most 64 MiB resident.
//   G with line numbers shown (list -N), to the last page shown; its
//     numbers come once the lines are counted.  Goal: within 10 ms.
//   A find from the top of a text 200 lines before the end, from Enter to
//   the match shown; beside reading the file (dd, a MiB a read) and
//   grep -F -i; and the same find on two processors (taskset -c 0,1).
//     Goal: within 1.3 times reading the file; on two processors, within
//     1.2 times the find of one thread (0.19 s before it was split).
//   A find backwards (?) from the end of a text 200 lines after the top.
//     Goal: within 1.2 times the find forwards.
//   Following the file (--follow): from a line appended to it to the
//   screen that shows it, and the processor time list takes in a second
//   while nothing is written.  Goal: within 100 ms, and none.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/temp_folder.h"
#include "pty_program.h"

namespace {

using velt::bench::Clock;
using velt::bench::PtyProgram;
using velt::bench::RunSeconds;
using velt::bench::Seconds;

constexpr long kRecords = 13'600'000;  // 79 bytes each: 1.07 GB
// VELT_TOOLS names another build's libexec/velt, to measure its list.
const std::string kTools = std::getenv("VELT_TOOLS") ? std::getenv("VELT_TOOLS") : VELT_TOOLS_DIR;
const std::string kEnd = "\x1b[F";

struct Input {
  velt::test::TempFolder folder;
  std::string path = folder.Path("WIRDAT");
  std::string utf8Path = folder.Path("WIRDAT.UTF");
  std::string firstLine, lastLine, needle, needleNearTheTop;
  long size = 0;

  Input() {
    if (RunSeconds({"sh", "-c", kTools + "/sample " + std::to_string(kRecords) + " 7 > " + path}) < 0) std::abort();
    std::ifstream in(path);
    std::getline(in, firstLine);
    in.seekg(79 * 200);  // the records are all 79 bytes long
    std::getline(in, needleNearTheTop);
    needleNearTheTop.resize(60);
    in.seekg(-79 * 200, std::ios::end);
    std::getline(in, needle);
    needle.resize(60);  // the longest text list's find takes
    in.seekg(0, std::ios::end);
    size = static_cast<long>(in.tellg());
    in.seekg(-79, std::ios::end);
    std::getline(in, lastLine);
    WriteUtf8Copy();
  }

  void WriteUtf8Copy() const {
    const char* const names[] = {"M\xC3\xBCl", "\xC3\x91\xC3\xBA\xC3\xB1", "\xC3\x98st", "\xC5\x81\xC4\x99k"};
    std::ifstream in(path);
    std::ofstream out(utf8Path);
    std::string line;
    for (long n = 1; std::getline(in, line); ++n) {
      if (n % 10 == 0) line = names[(n / 10) % 4] + line.substr(3);
      out << line << '\n';
    }
  }
};

const Input& TheInput() {
  static const Input input;
  return input;
}

// Each figure of each run, by name, for the medians at the end.
std::map<std::string, std::vector<double>>& Figures() {
  static std::map<std::string, std::vector<double>> figures;
  return figures;
}

void Note(benchmark::State& state, const std::string& name, double value) {
  Figures()[name].push_back(value);
  state.counters[name] = value;
}

// A text as it stands on the screen: trailing blanks are not sent.
std::string Shown(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The files whose pages a cold run dropped from the cache.
std::set<std::string>& Dropped() {
  static std::set<std::string> dropped;
  return dropped;
}

// Drops the file's pages from the cache, as if it had not been read since
// the machine started.
void DropFromTheCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fdatasync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) std::abort();
  ::close(fd);
  Dropped().insert(path);
}

// Reads a file dropped by a cold run back into the cache, for the warm
// runs interleaved with the cold ones.
void Warm(const std::string& path) {
  if (Dropped().erase(path) == 0) return;
  if (RunSeconds({"dd", "if=" + path, "of=/dev/null", "bs=1M", "status=none"}) < 0) std::abort();
}

// `utf8`: the same file in UTF-8, whose reading takes the whole file.
// `cold`: its pages dropped from the cache first.
void BM_ListFirstPage(benchmark::State& state, bool utf8, bool cold) {
  const std::string name = std::string(utf8 ? "list first page UTF-8 " : "list first page ") + (cold ? "cold " : "");
  const std::string& path = utf8 ? TheInput().utf8Path : TheInput().path;
  for (auto _ : state) {
    if (cold) {
      DropFromTheCache(path);
    } else {
      Warm(path);
    }
    const auto start = Clock::now();
    PtyProgram list({kTools + "/list", path});
    const double seconds = Seconds(list.WaitFrames(1) - start);
    state.SetIterationTime(seconds);
    Note(state, name + "ms", seconds * 1000);
    Note(state, name + "MiB", list.ResidentMib());
    list.Quit("x");
  }
}

void BM_ListEnd(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    PtyProgram list({kTools + "/list", TheInput().path});
    list.WaitFrames(1);
    list.Settle(0.05);
    const auto start = Clock::now();
    list.Send(kEnd);
    const double seconds = Seconds(list.WaitFrames(1) - start);
    state.SetIterationTime(seconds);
    Note(state, "list End ms", seconds * 1000);
    Note(state, "list End MiB", list.ResidentMib());
    list.Settle(0.5);  // the lines counted, the numbers shown
    Note(state, "list counted MiB", list.ResidentMib());
    list.Quit("x");
  }
}

void BM_LessEnd(benchmark::State& state) {
  if (::access("/usr/bin/less", X_OK) != 0) {
    state.SkipWithError("no /usr/bin/less to measure beside list");
    return;
  }
  for (auto _ : state) {
    Warm(TheInput().path);
    PtyProgram less({"/usr/bin/less", TheInput().path});
    less.WaitText(Shown(TheInput().firstLine));
    less.Settle(0.05);
    const auto start = Clock::now();
    less.Send("G");
    const double seconds = Seconds(less.WaitText(Shown(TheInput().lastLine)) - start);
    state.SetIterationTime(seconds);
    Note(state, "less End ms", seconds * 1000);
    Note(state, "less End MiB", less.ResidentMib());
    less.Quit("q");
  }
}

// `two`: on two processors.
void BM_ListFind(benchmark::State& state, bool two) {
  const std::string name = two ? "list find on two s" : "list find s";
  for (auto _ : state) {
    Warm(TheInput().path);
    std::vector<std::string> argv{kTools + "/list", TheInput().path};
    if (two) argv.insert(argv.begin(), {"/usr/bin/taskset", "-c", "0,1"});
    PtyProgram list(argv);
    list.WaitFrames(1);
    list.Send("F" + TheInput().needle);
    list.Settle(0.1);
    const auto start = Clock::now();
    list.Send("\r");
    const double seconds = Seconds(list.WaitFrames(2) - start);  // "Searching...", then the match
    state.SetIterationTime(seconds);
    Note(state, name, seconds);
    if (!two) Note(state, "list find MiB", list.ResidentMib());
    list.Quit("x");
  }
}

void BM_ListEndNumbered(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    PtyProgram list({kTools + "/list", "-N", TheInput().path});
    list.WaitFrames(1);
    list.Settle(0.05);
    const auto start = Clock::now();
    list.Send("G");
    const double seconds = Seconds(list.WaitFrames(1) - start);
    state.SetIterationTime(seconds);
    Note(state, "list -N G ms", seconds * 1000);
    list.Quit("x");
  }
}

// From the last page, the lines counted meanwhile.
void BM_ListFindBackward(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    PtyProgram list({kTools + "/list", TheInput().path});
    list.WaitFrames(1);
    list.Send("G");
    list.Settle(1.0);
    list.Send("?" + TheInput().needleNearTheTop);
    list.Settle(0.1);
    const auto start = Clock::now();
    list.Send("\r");
    const double seconds = Seconds(list.WaitFrames(2) - start);  // "Searching...", then the match
    state.SetIterationTime(seconds);
    Note(state, "list find backwards s", seconds);
    Note(state, "list find backwards MiB", list.ResidentMib());
    list.Quit("x");
  }
}

// The processor time of a process so far, in seconds.
double ProcessorSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14) user = std::stol(field);
    if (k == 15) system = std::stol(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// A line appended to the gigabyte, which is cut back to its size after.
void BM_ListFollow(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    PtyProgram list({kTools + "/list", "--follow", TheInput().path});
    list.WaitFrames(1);
    list.Settle(1.0);  // the lines counted, the numbers shown
    const double before = ProcessorSeconds(list.Pid());
    list.Settle(1.0);
    Note(state, "list idle ms a second", (ProcessorSeconds(list.Pid()) - before) * 1000);
    const int fd = ::open(TheInput().path.c_str(), O_WRONLY | O_APPEND);
    static int appended = 0;
    const std::string line = "APPENDED-" + std::to_string(++appended) + "\n";
    const auto start = Clock::now();
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
    ::close(fd);
    const double seconds = Seconds(list.WaitFrames(1) - start);
    state.SetIterationTime(seconds);
    Note(state, "list follow ms", seconds * 1000);
    list.Quit("xx");
    if (::truncate(TheInput().path.c_str(), TheInput().size) != 0) std::abort();
  }
}

void BM_ReadTheFile(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    const double seconds = RunSeconds({"dd", "if=" + TheInput().path, "of=/dev/null", "bs=1M", "status=none"});
    state.SetIterationTime(seconds);
    Note(state, "read s", seconds);
  }
}

void BM_GrepTheText(benchmark::State& state) {
  for (auto _ : state) {
    Warm(TheInput().path);
    const double seconds = RunSeconds({"grep", "-F", "-i", "-m1", "-c", TheInput().needle, TheInput().path});
    state.SetIterationTime(seconds);
    Note(state, "grep s", seconds);
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintMedians() {
  const auto m = [](const char* name) { return Median(Figures()[name]); };
  std::printf("\nlist, %.2f GB (%ld records), medians of %zu interleaved runs:\n",
              static_cast<double>(kRecords) * 79 / 1e9, kRecords, Figures()["list End ms"].size());
  std::printf("  first page   list %7.2f ms, %6.1f MiB resident\n", m("list first page ms"), m("list first page MiB"));
  std::printf("  first page of the file in UTF-8   list %7.2f ms, %6.1f MiB resident   %.2f times the ASCII file's\n",
              m("list first page UTF-8 ms"), m("list first page UTF-8 MiB"),
              m("list first page UTF-8 ms") / m("list first page ms"));
  std::printf("  first page, cold   list %7.2f ms   in UTF-8 %7.2f ms   %.2f times the ASCII file's\n",
              m("list first page cold ms"), m("list first page UTF-8 cold ms"),
              m("list first page UTF-8 cold ms") / m("list first page cold ms"));
  std::printf("  End          list %7.2f ms, %6.1f MiB resident (%.1f MiB once counted)   less %7.2f ms, %6.1f MiB\n",
              m("list End ms"), m("list End MiB"), m("list counted MiB"), m("less End ms"), m("less End MiB"));
  std::printf("  G with -N    list %7.2f ms\n", m("list -N G ms"));
  std::printf("  find         list %7.3f s,  %6.1f MiB resident   reading the file %.3f s   grep -F -i %.3f s\n",
              m("list find s"), m("list find MiB"), m("read s"), m("grep s"));
  std::printf("  find         %.2f times reading the file; on two processors list %7.3f s\n",
              m("list find s") / m("read s"), m("list find on two s"));
  std::printf("  find backwards  list %7.3f s,  %6.1f MiB resident   %.2f times the find forwards\n",
              m("list find backwards s"), m("list find backwards MiB"), m("list find backwards s") / m("list find s"));
  std::printf("  follow       list %7.2f ms to show a line appended, %.1f ms of processor a second idle\n",
              m("list follow ms"), m("list idle ms a second"));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ListFirstPage, ascii, false, false)
    // clang-format off
    ->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFirstPage, utf8, true, false)
    ->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFirstPage, ascii_cold, false, true)
    ->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFirstPage, utf8_cold, true, true)
    ->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFind, all, false)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListFind, two, true)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
// clang-format on
BENCHMARK(BM_ListEnd)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LessEnd)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEndNumbered)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFindBackward)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFollow)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTheFile)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepTheText)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Interleaved runs, medians only, unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  TheInput();
  benchmark::RunSpecifiedBenchmarks();
  PrintMedians();
  benchmark::Shutdown();
}
