#include "line_sort.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/workers/worker_pool.h"
#include "sort_engine.h"

namespace velt::sortf {

namespace {

// Each thread more pays only when the input doubles: below that, the
// memory traffic it adds costs more than its share of the work saves. On
// 15 cores 8 MB sorted fastest on two or three threads, 80 MB on five,
// 240 MB on six to eight. So two threads from about 6 MiB, and one more
// for each doubling.
// Rounded, so that 6 MiB is one doubling.
constexpr double kDoublingsCountedFrom = 4.0 * 1024 * 1024;

class StringSink : public OutputSink {
 public:
  explicit StringSink(std::string& out) : out_(out) {}
  Status prepare(std::uint64_t total_bytes) override {
    out_.assign(total_bytes, '\0');
    return {};
  }
  Status WriteAt(std::uint64_t offset, const char* bytes, std::size_t count) override {
    std::memcpy(out_.data() + offset, bytes, count);
    return {};
  }

 private:
  std::string& out_;
};

// `reading`: see SortWith.
SortOutcome SortPcText(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink,
                       Reading* reading) {
  const std::size_t width = key.width();
  if (width == 0 || width > 32) return SortWith<4, true>(data, key, threads, sink, reading);
  if (width > 24) return SortWith<4, false>(data, key, threads, sink, reading);
  if (width > 16) return SortWith<3, false>(data, key, threads, sink, reading);
  if (width > 8) return SortWith<2, false>(data, key, threads, sink, reading);
  return SortWith<1, false>(data, key, threads, sink, reading);
}

// A UTF-8 key may take more bytes than it has columns: all four words, for
// two bytes a column of the 24-column name and the mark of Utf8KeyPrefix,
// so that a name with a few letters beyond ASCII fits.
SortOutcome SortUtf8(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink, Reading* reading) {
  return SortWith<4, true>(data, key, threads, sink, reading);
}

}  // namespace

unsigned ChooseThreads(std::size_t bytes, unsigned cpus) {
  const double doublings = std::log2(std::max(1.0, static_cast<double>(bytes) / kDoublingsCountedFrom));
  const auto wanted = static_cast<unsigned>(std::lround(doublings)) + 1;
  return std::clamp(wanted, 1u, std::clamp(cpus, 1u, tools::kMostUsefulThreads));
}

SortOutcome SortLines(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink) {
  if (data.empty()) return {0, sink.prepare(0)};
  threads = std::max(1u, threads);
  if (key.encoding == tools::Encoding::Utf8) return SortUtf8(data, key, threads, sink, nullptr);
  return SortPcText(data, key, threads, sink, nullptr);
}

// Sorted as PC text, which most master files are, the reading found on the
// way; a file that reads as UTF-8, or may, is sorted again so, and one
// that then turns out not to is sorted as PC text after all.
SortOutcome SortLinesInItsReading(std::string_view data, KeySpec key, unsigned threads, OutputSink& sink) {
  if (data.empty()) return {0, sink.prepare(0)};
  threads = std::max(1u, threads);
  key.encoding = tools::Encoding::PcText;
  Reading reading = Reading::Unknown;
  const SortOutcome outcome = SortPcText(data, key, threads, sink, &reading);
  if (reading == Reading::PcText) return outcome;
  key.encoding = tools::Encoding::Utf8;
  if (reading == Reading::Utf8) return SortUtf8(data, key, threads, sink, nullptr);
  const SortOutcome as_utf8 = SortUtf8(data, key, threads, sink, &reading);
  if (reading == Reading::Utf8) return as_utf8;
  key.encoding = tools::Encoding::PcText;
  return SortPcText(data, key, threads, sink, nullptr);
}

std::string SortLinesToString(std::string_view data, const KeySpec& key, unsigned threads) {
  std::string out;
  StringSink sink(out);
  SortLines(data, key, threads, sink);
  return out;
}

}  // namespace velt::sortf
