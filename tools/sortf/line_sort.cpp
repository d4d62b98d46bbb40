#include "line_sort.h"

#include <sched.h>

#include <algorithm>
#include <string.h>

#include <cstring>
#include <memory>
#include <vector>

#include "big_array.h"
#include "line_order.h"
#include "merge_writer.h"
#include "parallel.h"
#include "radix_sort.h"

namespace velt::sortf {

namespace {

// Below this much input per thread, another thread costs more than it saves.
constexpr std::size_t kBytesPerThread = 1024 * 1024;
constexpr unsigned kMaxThreads = 64;

// Where the first line that starts at or after `begin` starts.
std::size_t first_start_at_or_after(const char* data, std::size_t size, std::size_t begin) {
  if (begin == 0 || data[begin - 1] == '\n') return begin;
  const void* feed = std::memchr(data + begin, '\n', size - begin);
  return feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
}

// The lines of data[begin, end) that a sample of its first bytes promises.
std::size_t expected_lines(const char* data, std::size_t begin, std::size_t end) {
  constexpr std::size_t kSample = 64 * 1024;
  const std::size_t sample = std::min(kSample, end - begin);
  const char* at = data + begin;
  const char* const stop = at + sample;
  std::size_t feeds = 1;
  while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(stop - at)))) != nullptr) {
    ++feeds;
    ++at;
  }
  return (end - begin) * feeds / sample;
}

template <int Words, bool Tail>
class Engine {
 public:
  using Rec = Record<Words>;

  Engine(std::string_view data, const KeySpec& key, unsigned threads)
      : data_(data), key_(key), places_(data), threads_(threads), order_(places_, key_) {}

  SortOutcome run(OutputSink& sink) {
    // One run per thread: merging more, smaller runs costs more than their
    // better use of the cache saves.
    const std::size_t chunks = threads_;
    std::vector<BigArray<Rec>> records(chunks);
    run_parallel(threads_, chunks, [&](std::size_t c) {
      records[c] = index_chunk(data_.size() * c / chunks, data_.size() * (c + 1) / chunks);
      RadixSorter<Words, Tail>(order_).sort(records[c].begin(), records[c].end());
    });
    std::vector<Run<Words>> runs;
    std::size_t n = 0;
    for (const auto& chunk : records) {
      if (chunk.size() != 0) runs.push_back({chunk.begin(), chunk.end()});
      n += chunk.size();
    }
    MergeWriter<Words, Tail> writer(places_, order_, std::move(runs), last_line_start());
    return {n, writer.write(threads_, sink)};
  }

 private:
  // The records of the lines that start in data[begin, end), in input
  // order; the last of them may end past `end`.
  BigArray<Rec> index_chunk(std::size_t begin, std::size_t end) const {
    const char* data = data_.data();
    const std::size_t size = data_.size();
    BigArray<Rec> records(begin < end ? expected_lines(data, begin, end) : 0);
    std::size_t at = first_start_at_or_after(data, size, begin);
    while (at < end) {
      const void* feed = std::memchr(data + at, '\n', size - at);
      const std::size_t next =
          feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
      order_.fill(records.append(), Places::pack(at, next - at), without_ending({data + at, next - at}));
      at = next;
    }
    return records;
  }

  std::size_t last_line_start() const {
    const void* feed = ::memrchr(data_.data(), '\n', data_.size() - 1);
    return feed == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(feed) - data_.data()) + 1;
  }

  std::string_view data_;
  KeySpec key_;
  Places places_;
  unsigned threads_;
  LineOrder<Words, Tail> order_;
};

template <int Words, bool Tail>
SortOutcome sort_with(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink) {
  Engine<Words, Tail> engine(data, key, threads);
  return engine.run(sink);
}

class StringSink : public OutputSink {
 public:
  explicit StringSink(std::string& out) : out_(out) {}
  bool prepare(std::uint64_t total_bytes) override {
    out_.assign(total_bytes, '\0');
    return true;
  }
  bool write_at(std::uint64_t offset, const char* bytes, std::size_t count) override {
    std::memcpy(out_.data() + offset, bytes, count);
    return true;
  }

 private:
  std::string& out_;
};

}  // namespace

unsigned choose_threads(std::size_t bytes, unsigned cpus) {
  const std::size_t wanted = bytes / kBytesPerThread;
  return static_cast<unsigned>(std::clamp<std::size_t>(wanted, 1, std::clamp(cpus, 1u, kMaxThreads)));
}

unsigned available_cpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

SortOutcome sort_lines(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink) {
  if (data.empty()) return {0, sink.prepare(0)};
  threads = std::max(1u, threads);
  const std::size_t width = key.width();
  if (width == 0 || width > 32) return sort_with<4, true>(data, key, threads, sink);
  if (width > 24) return sort_with<4, false>(data, key, threads, sink);
  if (width > 16) return sort_with<3, false>(data, key, threads, sink);
  if (width > 8) return sort_with<2, false>(data, key, threads, sink);
  return sort_with<1, false>(data, key, threads, sink);
}

std::string sort_lines_to_string(std::string_view data, const KeySpec& key, unsigned threads) {
  std::string out;
  StringSink sink(out);
  sort_lines(data, key, threads, sink);
  return out;
}

}  // namespace velt::sortf
