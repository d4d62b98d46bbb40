// The key decoder's speed on what a terminal sends in bulk: a paste of a
// megabyte in the 4096-byte reads the console makes (one paste must come
// out), a burst of SGR wheel reports, and typed keys with sequences mixed.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "keyboard/key_decoder.h"

namespace {

using velt::KeyDecoder;
using Millis = KeyDecoder::Millis;

constexpr std::size_t kRead = 4096;

// Feeds `bytes` read by read and takes every event; how many came.
int DecodeAll(std::string_view bytes) {
  KeyDecoder d;
  int events = 0;
  for (std::size_t at = 0; at < bytes.size(); at += kRead) {
    d.Feed(bytes.substr(at, kRead), Millis(0));
    while (d.NextEvent(Millis(0))) ++events;
  }
  return events;
}

void Run(benchmark::State& state, const std::string& bytes) {
  int events = 0;
  for (auto _ : state) {
    events = DecodeAll(bytes);
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["events"] = events;
}

void BM_MegabytePaste(benchmark::State& state) {
  std::string text;
  while (text.size() < 1000000) text += "user" + std::to_string(text.size()) + " Network User Name  x\r\n";
  Run(state, "\x1b[200~" + text + "\x1b[201~");
}
BENCHMARK(BM_MegabytePaste)->Unit(benchmark::kMillisecond);

void BM_WheelReports(benchmark::State& state) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i)
    bytes += "\x1b[<65;" + std::to_string(1 + i % 80) + ";" + std::to_string(1 + i % 25) + "M";
  Run(state, bytes);
}
BENCHMARK(BM_WheelReports)->Unit(benchmark::kMillisecond);

void BM_TypedKeys(benchmark::State& state) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += "q\x1b[B\x1bOP\xc3\xa9\r";
  Run(state, bytes);
}
BENCHMARK(BM_TypedKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
