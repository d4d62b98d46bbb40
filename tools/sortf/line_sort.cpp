#include "line_sort.h"

#include <sched.h>

#include <algorithm>
#include <string.h>

#include <cstring>
#include <memory>
#include <vector>

#include "line_order.h"
#include "merge_writer.h"
#include "parallel.h"
#include "radix_sort.h"

namespace velt::sortf {

namespace {

// Below this much input per thread, another thread costs more than it saves.
constexpr std::size_t kBytesPerThread = 1024 * 1024;
constexpr unsigned kMaxThreads = 64;

// The lines that start in data[begin, end): position 0 and every position
// after a line feed.
std::size_t count_starts(const char* data, std::size_t begin, std::size_t end) {
  if (begin >= end) return 0;
  const char* at = data + (begin == 0 ? 0 : begin - 1);
  const char* const stop = data + end - 1;
  std::size_t starts = begin == 0 ? 1 : 0;
  // memchr is many times faster than a loop over the bytes.
  while (at < stop) {
    const void* feed = std::memchr(at, '\n', static_cast<std::size_t>(stop - at));
    if (feed == nullptr) break;
    ++starts;
    at = static_cast<const char*>(feed) + 1;
  }
  return starts;
}

std::size_t first_start_at_or_after(const char* data, std::size_t size, std::size_t begin) {
  if (begin == 0 || data[begin - 1] == '\n') return begin;
  const void* feed = std::memchr(data + begin, '\n', size - begin);
  return feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
}

// The input cut into one chunk per thread, with the index of each chunk's first line.
struct Chunks {
  std::vector<std::size_t> begin;      // byte offsets, one more than chunks
  std::vector<std::size_t> first_line;  // line indexes, one more than chunks

  std::size_t count() const { return begin.size() - 1; }
  std::size_t lines() const { return first_line.back(); }
};

Chunks cut_into_chunks(std::string_view data, unsigned threads) {
  // One run per thread: merging more, smaller runs costs more than their
  // better use of the cache saves.
  const std::size_t count = threads;
  Chunks chunks;
  for (std::size_t c = 0; c <= count; ++c) chunks.begin.push_back(data.size() * c / count);
  chunks.first_line.assign(count + 1, 0);
  run_parallel(threads, count, [&](std::size_t c) {
    chunks.first_line[c + 1] = count_starts(data.data(), chunks.begin[c], chunks.begin[c + 1]);
  });
  for (std::size_t c = 1; c <= count; ++c) chunks.first_line[c] += chunks.first_line[c - 1];
  return chunks;
}

template <int Words, bool Tail>
class Engine {
 public:
  using Rec = Record<Words>;

  Engine(std::string_view data, const KeySpec& key, unsigned threads)
      : data_(data), key_(key), places_(data), threads_(threads), chunks_(cut_into_chunks(data, threads)) {}

  SortOutcome run(OutputSink& sink) {
    const std::size_t n = chunks_.lines();
    records_ = std::make_unique_for_overwrite<Rec[]>(n);
    const LineOrder<Words, Tail> order(places_, key_);
    run_parallel(threads_, chunks_.count(), [&](std::size_t c) {
      index_chunk(c, order);
      radix_sort(records_.get() + chunks_.first_line[c], records_.get() + chunks_.first_line[c + 1], order);
    });
    MergeWriter<Words, Tail> writer(places_, order, runs(), last_line_start());
    return {n, writer.write(threads_, sink)};
  }

 private:
  // Makes the record of every line that starts in chunk c; the last of them
  // may end in a later chunk.
  void index_chunk(std::size_t c, const LineOrder<Words, Tail>& order) {
    const char* data = data_.data();
    const std::size_t size = data_.size();
    std::size_t index = chunks_.first_line[c];
    std::size_t at = first_start_at_or_after(data, size, chunks_.begin[c]);
    while (at < chunks_.begin[c + 1]) {
      const void* feed = std::memchr(data + at, '\n', size - at);
      const std::size_t end =
          feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
      order.fill(records_[index++], Places::pack(at, end - at), without_ending({data + at, end - at}));
      at = end;
    }
  }

  std::size_t last_line_start() const {
    const void* feed = ::memrchr(data_.data(), '\n', data_.size() - 1);
    return feed == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(feed) - data_.data()) + 1;
  }

  std::vector<Run<Words>> runs() const {
    std::vector<Run<Words>> result;
    for (std::size_t c = 0; c < chunks_.count(); ++c) {
      const Rec* begin = records_.get() + chunks_.first_line[c];
      const Rec* end = records_.get() + chunks_.first_line[c + 1];
      if (begin != end) result.push_back({begin, end});
    }
    return result;
  }

  std::string_view data_;
  KeySpec key_;
  Places places_;
  unsigned threads_;
  Chunks chunks_;
  std::unique_ptr<Rec[]> records_;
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
