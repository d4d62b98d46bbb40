// ed's open on a master file of ten million records (790 MB): the time from
// starting the editor on a pseudo-terminal to its first frame (goal <=
// 0.8 s) and its peak memory (goal <= 1.2 x the file), beside reading the
// file and scanning it for line ends: a read into a page-aligned buffer
// that is not filled first, then memchr.  Medians of interleaved runs, each
// in a process of its own, warm cache.  The file goes to TMPDIR.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty.h"
#include "sample_records.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kRecords = 10'000'000;
constexpr int kRounds = 5;
constexpr std::string_view kFrameEnd = "\x1b[?2026l";

struct Run {
  double seconds = 0;
  double peakMiB = 0;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double PeakMiB(pid_t child) {
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// ed on the file, until its first frame has been written.
Run OpenInEd(const std::string& file) {
  velt::test::Pty pty;
  if (!pty.ok() || !pty.SetSize(80, 25)) std::abort();
  const int master = pty.master();
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) std::abort();
  if (child == 0) {
    if (pty.BecomeControllingTerminal() < 0) ::_exit(10);
    ::setenv("TERM", "xterm", 1);  // the pty is one, whatever ran the bench
    ::execl(ED_PROGRAM, "ed", file.c_str(), static_cast<char*>(nullptr));
    ::_exit(11);
  }
  std::string out;
  char buffer[65536];
  while (out.find(kFrameEnd) == std::string::npos) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 60'000) <= 0) std::abort();
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) std::abort();
    out.append(buffer, static_cast<std::size_t>(n));
  }
  Run run{Since(start), 0};
  ::kill(child, SIGTERM);
  run.peakMiB = PeakMiB(child);
  return run;
}

// The peer: read whole and scan for line ends, the line count told back.
Run ReadAndScan(const std::string& file) {
  int done[2];
  if (::pipe(done) != 0) std::abort();
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) std::abort();
  if (child == 0) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) ::_exit(10);
    const auto size = static_cast<std::size_t>(st.st_size);
    char* bytes = static_cast<char*>(::operator new[](size, std::align_val_t{4096}));
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::read(fd, bytes + got, size - got);
      if (n <= 0) ::_exit(11);
      got += static_cast<std::size_t>(n);
    }
    std::size_t lines = 0;
    for (const char* p = bytes; (p = static_cast<const char*>(std::memchr(p, '\n', bytes + got - p))); ++p) ++lines;
    if (::write(done[1], &lines, sizeof lines) != sizeof lines) ::_exit(12);
    ::_exit(0);
  }
  ::close(done[1]);
  std::size_t lines = 0;
  if (::read(done[0], &lines, sizeof lines) != sizeof lines || lines != kRecords) std::abort();
  Run run{Since(start), 0};
  ::close(done[0]);
  run.peakMiB = PeakMiB(child);
  return run;
}

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_EdOpenBesideReadingAndScanning(benchmark::State& state) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string file = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/ed-open-bench-WIRDAT";
  {
    std::ofstream out(file, std::ios::binary);
    velt::sample::WriteRecords(kRecords, 7, [&](std::string_view bytes) {
      return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    });
  }
  struct stat st {};
  ::stat(file.c_str(), &st);
  for (auto _ : state) {
    std::vector<double> ed, edPeak, peer, peerPeak;
    ReadAndScan(file);  // warms the cache
    for (int round = 0; round < kRounds; ++round) {
      // Each round starts with the other, so that neither always follows the same one.
      for (int k = 0; k < 2; ++k) {
        const bool inEd = (round + k) % 2 == 0;
        const Run run = inEd ? OpenInEd(file) : ReadAndScan(file);
        (inEd ? ed : peer).push_back(run.seconds);
        (inEd ? edPeak : peerPeak).push_back(run.peakMiB);
      }
    }
    const double fileMiB = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    state.counters["ed_open_s"] = Median(ed);
    state.counters["read_scan_s"] = Median(peer);
    state.counters["ed_peak_MiB"] = Median(edPeak);
    state.counters["read_scan_peak_MiB"] = Median(peerPeak);
    state.counters["file_MiB"] = fileMiB;
    state.counters["ed_peak_x_file"] = Median(edPeak) / fileMiB;
    const bool met = Median(ed) <= 0.8 && Median(edPeak) <= 1.2 * fileMiB;
    state.SetLabel(met ? "goals <= 0.8 s, <= 1.2 x the file met" : "GOALS <= 0.8 s, <= 1.2 x THE FILE MISSED");
  }
  ::unlink(file.c_str());
}

}  // namespace

BENCHMARK(BM_EdOpenBesideReadingAndScanning)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
