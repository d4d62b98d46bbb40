// The engine for one width of key, for the files that instantiate it. A
// thread for each chunk of the input indexes its lines into records. When
// the first two bytes of the keys spread the lines well, as names do, the
// records go straight into buckets by those bytes, which are sorted and
// written one after another (bucket_writer.h). Otherwise each chunk's
// records are spread by their first byte and sorted, and the chunks merged
// into the output (merge_writer.h). Both sort and write side by side.
#pragma once

#include <string.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "big_array.h"
#include "bucket_writer.h"
#include "common/text/text_encoding.h"
#include "line_order.h"
#include "merge_writer.h"
#include "parallel.h"
#include "radix_sort.h"
#include "sort_engine.h"

namespace velt::sortf {

namespace engine_detail {

// Where the first line that starts at or after `begin` starts.
inline std::size_t first_start_at_or_after(const char* data, std::size_t size, std::size_t begin) {
  if (begin == 0 || data[begin - 1] == '\n') return begin;
  const void* feed = std::memchr(data + begin, '\n', size - begin);
  return feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
}

// The lines of data[begin, end) that a sample of its first bytes promises.
inline std::size_t expected_lines(const char* data, std::size_t begin, std::size_t end) {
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

// Whether a line has a byte beyond ASCII, eight bytes at a time.
inline bool beyond_ascii(std::string_view line) {
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  std::uint64_t any = 0;
  std::size_t at = 0;
  for (; at + 8 <= line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, 8);
    any |= word;
  }
  for (; at < line.size(); ++at) any |= static_cast<unsigned char>(line[at]);
  return (any & kHigh) != 0;
}

template <int Words, bool Tail>
class Engine {
 public:
  using Rec = Record<Words>;
  using Sorter = RadixSorter<Words, Tail>;
  using Range = typename Sorter::Range;
  using Chunk = SplitChunk<Words, Tail>;

  Engine(std::string_view data, const KeySpec& key, unsigned threads, bool find_reading)
      : data_(data), key_(key), places_(data), threads_(threads), find_reading_(find_reading), order_(places_, key_),
        sorters_(threads) {}

  // Set by run when the reading was to be found and the input reads as UTF-8.
  bool reads_as_utf8() const { return reads_as_utf8_; }

  SortOutcome run(OutputSink& sink) {
    Workers workers(threads_);
    if (threads_ > 1 && Buckets::fits(data_.size()) &&
        Buckets::spreads(sample_records(kSamplesPerThread * threads_), threads_)) {
      return run_by_buckets(workers, sink);
    }
    return run_by_merge(workers, sink);
  }

 private:
  using Buckets = BucketWriter<Words, Tail>;
  static constexpr std::size_t kSamplesPerThread = 64;

  // One run per thread: merging more, smaller runs costs more than their
  // better use of the cache saves. A thread indexes a chunk and spreads
  // its records by their first byte; the ranges that leaves are sorted by
  // whichever thread is free, in ascending order, while the parts of the
  // output whose ranges are sorted are merged and written.
  SortOutcome run_by_merge(Workers& workers, OutputSink& sink) {
    const std::size_t chunks = threads_;
    std::vector<BigArray<Rec>> records(chunks);
    std::vector<Chunk> split(chunks);
    std::vector<char> beyond(chunks, 0);  // a line of the chunk has a byte beyond ASCII
    workers.run(chunks, [&](std::size_t c, std::size_t worker) {
      records[c] = index_chunk(chunk_start(c, chunks), chunk_start(c + 1, chunks), beyond[c]);
      split[c] = {records[c].begin(), records[c].end(), sorter(worker).split(records[c].begin(), records[c].end())};
    });
    if (find_reading_ && read_as_utf8(workers, beyond)) {
      reads_as_utf8_ = true;
      return {};
    }
    std::size_t n = 0;
    for (const auto& chunk : records) n += chunk.size();
    MergeWriter<Words, Tail> writer(places_, order_, std::move(split), last_line_start());
    const bool written =
        writer.write(workers, sink, [&](const Range& range, std::size_t worker) { sorter(worker).sort(range); });
    return {n, written};
  }

  // Each thread counts its chunk's lines into the buckets, then places
  // their records in the rooms that the counts give.
  SortOutcome run_by_buckets(Workers& workers, OutputSink& sink) {
    const std::size_t chunks = threads_;
    Buckets buckets(places_, order_, chunks, last_line_start());
    std::size_t expected = 0;
    for (std::size_t c = 0; c < chunks; ++c) {
      const std::size_t begin = chunk_start(c, chunks), end = chunk_start(c + 1, chunks);
      if (begin < end) expected += expected_lines(data_.data(), begin, end);
    }
    buckets.expect(expected);
    std::vector<char> beyond(chunks, 0);
    workers.run(chunks, [&](std::size_t c) {
      buckets.begin_count(c);
      for_each_record(c, chunks, [&](const Rec& record, std::size_t length, std::string_view line) {
        buckets.count(c, record, length);
        if (find_reading_ && beyond[c] == 0 && beyond_ascii(line)) beyond[c] = 1;
      });
    });
    if (find_reading_ && read_as_utf8(workers, beyond)) {
      reads_as_utf8_ = true;
      return {};
    }
    buckets.make_room(workers);
    workers.run(chunks, [&](std::size_t c) {
      for_each_record(c, chunks, [&](const Rec& record, std::size_t, std::string_view) {
        buckets.place(c, Buckets::bucket(record)) = record;
      });
    });
    const bool written =
        buckets.write(workers, sink, [&](const Range& range, std::size_t worker) { sorter(worker).sort(range); });
    return {buckets.records(), written};
  }

  Sorter& sorter(std::size_t worker) {
    if (!sorters_[worker]) sorters_[worker] = std::make_unique<Sorter>(order_);
    return *sorters_[worker];
  }

  std::size_t chunk_start(std::size_t c, std::size_t chunks) const { return data_.size() * c / chunks; }

  // fn(at, next, line) for each line that starts in data[begin, end): where
  // it starts, where the next starts, and the line without its ending.
  template <typename Fn>
  void for_each_line(std::size_t begin, std::size_t end, Fn&& fn) const {
    const char* data = data_.data();
    const std::size_t size = data_.size();
    std::size_t at = first_start_at_or_after(data, size, begin);
    while (at < end) {
      const void* feed = std::memchr(data + at, '\n', size - at);
      const std::size_t next =
          feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
      fn(at, next, without_ending({data + at, next - at}));
      at = next;
    }
  }

  // fn(record, length, line) for each line that starts in chunk c: its
  // record, its length with the ending, and the line without it.
  template <typename Fn>
  void for_each_record(std::size_t c, std::size_t chunks, Fn&& fn) const {
    Rec record;
    for_each_line(chunk_start(c, chunks), chunk_start(c + 1, chunks),
                  [&](std::size_t at, std::size_t next, std::string_view line) {
                    order_.fill(record, Places::pack(at, next - at), line);
                    fn(record, next - at, line);
                  });
  }

  // The records of `count` lines spread evenly over the input.
  std::vector<Rec> sample_records(std::size_t count) const {
    std::vector<Rec> sample;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = first_start_at_or_after(data_.data(), data_.size(), data_.size() * i / count);
      if (at >= data_.size()) break;
      for_each_line(at, at + 1, [&](std::size_t start, std::size_t next, std::string_view line) {
        order_.fill(sample.emplace_back(), Places::pack(start, next - start), line);
      });
    }
    return sample;
  }

  // By the one rule: valid UTF-8 as a whole, with a byte beyond ASCII.  The
  // chunks where a line has one are scanned, from the first line that
  // starts in them to the first that starts after them, so that no
  // character is cut.
  bool read_as_utf8(Workers& workers, const std::vector<char>& beyond) const {
    const std::size_t chunks = beyond.size();
    if (std::find(beyond.begin(), beyond.end(), 1) == beyond.end()) return false;
    std::vector<char> valid(chunks, 1);
    workers.run(chunks, [&](std::size_t c) {
      if (!beyond[c]) return;
      const std::size_t from = first_start_at_or_after(data_.data(), data_.size(), data_.size() * c / chunks);
      const std::size_t to = first_start_at_or_after(data_.data(), data_.size(), data_.size() * (c + 1) / chunks);
      valid[c] = from >= to || tools::ScanText(data_.substr(from, to - from)).utf8;
    });
    return std::find(valid.begin(), valid.end(), 0) == valid.end();
  }

  // The records of the lines that start in data[begin, end), in input
  // order; the last of them may end past `end`.  `beyond` is set when the
  // reading is to be found and a line has a byte beyond ASCII.
  BigArray<Rec> index_chunk(std::size_t begin, std::size_t end, char& beyond) const {
    BigArray<Rec> records(begin < end ? expected_lines(data_.data(), begin, end) : 0);
    for_each_line(begin, end, [&](std::size_t at, std::size_t next, std::string_view line) {
      order_.fill(records.append(), Places::pack(at, next - at), line);
      if (find_reading_ && beyond == 0 && beyond_ascii(line)) beyond = 1;
    });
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
  bool find_reading_;
  bool reads_as_utf8_ = false;
  LineOrder<Words, Tail> order_;
  std::vector<std::unique_ptr<Sorter>> sorters_;  // each thread's own, made when first wanted
};

}  // namespace engine_detail

template <int Words, bool Tail>
SortOutcome sort_with(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink,
                      bool* reads_as_utf8) {
  engine_detail::Engine<Words, Tail> engine(data, key, threads, reads_as_utf8 != nullptr);
  const SortOutcome outcome = engine.run(sink);
  if (reads_as_utf8 != nullptr) *reads_as_utf8 = engine.reads_as_utf8();
  return outcome;
}

}  // namespace velt::sortf
