// The engine for one width of key, for the files that instantiate it. A
// thread for each chunk of the input indexes its lines into records. When
// the keys repeat, as names do, each line's place goes straight where it
// belongs in the output, from a count of the lines of each key (key_writer.h).
// Else, when the first two bytes of the keys spread the lines well, the
// records go straight into buckets by those bytes, which are sorted and
// written one after another (bucket_writer.h). Otherwise each chunk's
// records are spread by their first byte and sorted, and the chunks merged
// into the output (merge_writer.h). All sort and write side by side.
#pragma once

#include <string.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "big_array.h"
#include "bucket_writer.h"
#include "common/text/text_encoding.h"
#include "common/workers/worker_pool.h"
#include "key_writer.h"
#include "line_order.h"
#include "line_reading.h"
#include "merge_writer.h"
#include "radix_sort.h"
#include "sort_engine.h"

namespace velt::sortf {

namespace engine_detail {

// Where the first line that starts at or after `begin` starts.
inline std::size_t FirstStartAtOrAfter(const char* data, std::size_t size, std::size_t begin) {
  if (begin == 0 || data[begin - 1] == '\n') return begin;
  const void* feed = std::memchr(data + begin, '\n', size - begin);
  return feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
}

// The lines of data[begin, end) that a sample of its first bytes promises.
inline std::size_t ExpectedLines(const char* data, std::size_t begin, std::size_t end) {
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
  using Sorter = RadixSorter<Words, Tail>;
  using Range = typename Sorter::Range;
  using Chunk = SplitChunk<Words, Tail>;

  // `look`: whether the reading is to be found (PC text) or checked (UTF-8).
  Engine(std::string_view data, const KeySpec& key, unsigned threads, LineReading::Look look)
      // clang-format off
      : data_(data), key_(key), places_(data), threads_(threads), look_(look), watch_(look), order_(places_, key_),
        sorters_(threads) {
    // clang-format on
    found_ = look == LineReading::Look::Check ? Reading::Utf8 : Reading::PcText;
  }

  // What run found of the reading (see SortWith).
  Reading found() const { return found_; }

  SortOutcome run(OutputSink& sink) {
    tools::WorkerPool workers(threads_);
    if (threads_ > 1) {
      if (const std::optional<SortOutcome> outcome = RunByKeys(workers, sink)) return *outcome;
    }
    // A reading to be checked is, whole, before the other ways.
    if (look_ == LineReading::Look::Check && !ScansAsUtf8(workers, std::vector<char>(threads_, 1))) {
      found_ = Reading::PcText;
      return {};
    }
    if (threads_ > 1 && Buckets::fits(data_.size(), threads_) &&
        Buckets::spreads(SampleRecords(kSamplesPerThread * threads_), threads_)) {
      return RunByBuckets(workers, sink);
    }
    return RunByMerge(workers, sink);
  }

 private:
  using Keys = KeyWriter<Words, Tail>;
  using Buckets = BucketWriter<Words, Tail>;
  static constexpr std::size_t kSamplesPerThread = 64;

  // One run per thread: merging more, smaller runs costs more than their
  // better use of the cache saves. A thread indexes a chunk and spreads
  // its records by their first byte; the ranges that leaves are sorted by
  // whichever thread is free, in ascending order, while the parts of the
  // output whose ranges are sorted are merged and written.
  SortOutcome RunByMerge(tools::WorkerPool& workers, OutputSink& sink) {
    const std::size_t chunks = threads_;
    std::vector<BigArray<Rec>> records(chunks);
    std::vector<Chunk> split(chunks);
    std::vector<char> beyond(chunks, 0);  // a line of the chunk has a byte beyond ASCII
    workers.Run(chunks, [&](std::size_t c, std::size_t worker) {
      records[c] = IndexChunk(ChunkStart(c, chunks), ChunkStart(c + 1, chunks), beyond[c]);
      split[c] = {records[c].begin(), records[c].end(), sorter(worker).split(records[c].begin(), records[c].end())};
    });
    if (finding() && ScansAsUtf8(workers, beyond)) {
      found_ = Reading::Utf8;
      return {};
    }
    std::size_t n = 0;
    for (const auto& chunk : records) n += chunk.size();
    MergeWriter<Words, Tail> writer(places_, order_, std::move(split), LastLineStart());
    Status written =
        writer.write(workers, sink, [&](const Range& range, std::size_t worker) { sorter(worker).sort(range); });
    return {n, std::move(written)};
  }

  // Each thread counts its chunk's lines by their keys, then places them
  // where the counts say; nothing when a chunk has too many keys.
  std::optional<SortOutcome> RunByKeys(tools::WorkerPool& workers, OutputSink& sink) {
    const std::size_t chunks = threads_;
    Keys keys(places_, order_, chunks, LastLineStart());
    const std::vector<std::size_t> expected = ExpectedLinesOfChunks(chunks);
    keys.expect(sum(expected));
    workers.Run(chunks, [&](std::size_t c) {
      keys.BeginCount(c, expected[c]);
      bool counting = true;
      ForEachRecord(c, chunks, [&](const Rec& record, std::size_t length, std::string_view line) {
        if (watch_.look(line)) return counting = keys.count(c, record, length);
        keys.GiveUp();
        return counting = false;
      });
      if (counting) keys.EndCount(c);
    });
    if (watch_.stopped()) {
      found_ = look_ == LineReading::Look::Find ? Reading::MaybeUtf8 : Reading::PcText;
      return SortOutcome{};
    }
    if (keys.GivenUp()) return std::nullopt;
    keys.MakeRoom(workers);
    workers.Run(chunks, [&](std::size_t c) {
      keys.place(c, FirstStartAtOrAfter(data_.data(), data_.size(), ChunkStart(c, chunks)));
    });
    return SortOutcome{keys.records(), keys.write(workers, sink)};
  }

  // Each thread counts its chunk's lines into the buckets, then places
  // their records in the rooms that the counts give.
  SortOutcome RunByBuckets(tools::WorkerPool& workers, OutputSink& sink) {
    const std::size_t chunks = threads_;
    Buckets buckets(places_, order_, chunks, LastLineStart());
    buckets.expect(sum(ExpectedLinesOfChunks(chunks)));
    std::vector<char> beyond(chunks, 0);
    workers.Run(chunks, [&](std::size_t c) {
      buckets.BeginCount(c);
      ForEachRecord(c, chunks, [&](const Rec& record, std::size_t length, std::string_view line) {
        buckets.count(c, record, length);
        if (finding() && beyond[c] == 0 && BeyondAscii(line)) beyond[c] = 1;
      });
    });
    if (finding() && ScansAsUtf8(workers, beyond)) {
      found_ = Reading::Utf8;
      return {};
    }
    buckets.MakeRoom(workers);
    workers.Run(chunks, [&](std::size_t c) {
      ForEachRecord(c, chunks, [&](const Rec& record, std::size_t, std::string_view) {
        buckets.place(c, Buckets::bucket(record)) = record;
      });
    });
    Status written =
        buckets.write(workers, sink, [&](const Range& range, std::size_t worker) { sorter(worker).sort(range); });
    return {buckets.records(), std::move(written)};
  }

  Sorter& sorter(std::size_t worker) {
    if (!sorters_[worker]) sorters_[worker] = std::make_unique<Sorter>(order_);
    return *sorters_[worker];
  }

  std::size_t ChunkStart(std::size_t c, std::size_t chunks) const { return data_.size() * c / chunks; }

  // For each chunk: the lines a sample of its first bytes promises.
  std::vector<std::size_t> ExpectedLinesOfChunks(std::size_t chunks) const {
    std::vector<std::size_t> expected(chunks, 0);
    for (std::size_t c = 0; c < chunks; ++c) {
      const std::size_t begin = ChunkStart(c, chunks), end = ChunkStart(c + 1, chunks);
      if (begin < end) expected[c] = ExpectedLines(data_.data(), begin, end);
    }
    return expected;
  }

  static std::size_t sum(const std::vector<std::size_t>& counts) {
    std::size_t total = 0;
    for (const std::size_t count : counts) total += count;
    return total;
  }

  // fn(at, next, line) for each line that starts in data[begin, end): where
  // it starts, where the next starts, and the line without its ending. A
  // fn that returns false ends the walk.
  template <typename Fn>
  void ForEachLine(std::size_t begin, std::size_t end, Fn&& fn) const {
    const char* data = data_.data();
    const std::size_t size = data_.size();
    std::size_t at = FirstStartAtOrAfter(data, size, begin);
    while (at < end) {
      const void* feed = std::memchr(data + at, '\n', size - at);
      const std::size_t next =
          feed == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
      const std::string_view line = tools::WithoutLineEnding({data + at, next - at});
      if constexpr (std::is_same_v<decltype(fn(at, next, line)), bool>) {
        if (!fn(at, next, line)) return;
      } else {
        fn(at, next, line);
      }
      at = next;
    }
  }

  // fn(record, length, line) for each line that starts in chunk c: its
  // record, its length with the ending, and the line without it; as above
  // when fn returns false.
  template <typename Fn>
  void ForEachRecord(std::size_t c, std::size_t chunks, Fn&& fn) const {
    Rec record;
    ForEachLine(ChunkStart(c, chunks), ChunkStart(c + 1, chunks),
                [&](std::size_t at, std::size_t next, std::string_view line) {
                  order_.fill(record, Places::pack(at, next - at), line);
                  return fn(record, next - at, line);
                });
  }

  // The records of `count` lines spread evenly over the input.
  std::vector<Rec> SampleRecords(std::size_t count) const {
    std::vector<Rec> sample;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = FirstStartAtOrAfter(data_.data(), data_.size(), data_.size() * i / count);
      if (at >= data_.size()) break;
      ForEachLine(at, at + 1, [&](std::size_t start, std::size_t next, std::string_view line) {
        order_.fill(sample.emplace_back(), Places::pack(start, next - start), line);
      });
    }
    return sample;
  }

  // Whether the reading is still to be found: a line that is not valid
  // UTF-8 may have settled it already.
  bool finding() const { return look_ == LineReading::Look::Find && !watch_.NotUtf8(); }

  // By the one rule: valid UTF-8 as a whole, with a byte beyond ASCII, when
  // the chunks where a line has one (`beyond`) are all there is of it.
  // Those chunks are scanned, from the first line that starts in them to
  // the first that starts after them, so that no character is cut.
  bool ScansAsUtf8(tools::WorkerPool& workers, const std::vector<char>& beyond) const {
    const std::size_t chunks = beyond.size();
    if (std::find(beyond.begin(), beyond.end(), 1) == beyond.end()) return false;
    std::vector<char> valid(chunks, 1);
    workers.Run(chunks, [&](std::size_t c) {
      if (!beyond[c]) return;
      const std::size_t from = FirstStartAtOrAfter(data_.data(), data_.size(), data_.size() * c / chunks);
      const std::size_t to = FirstStartAtOrAfter(data_.data(), data_.size(), data_.size() * (c + 1) / chunks);
      valid[c] = from >= to || tools::ScanText(data_.substr(from, to - from)).utf8;
    });
    return std::find(valid.begin(), valid.end(), 0) == valid.end();
  }

  // The records of the lines that start in data[begin, end), in input
  // order; the last of them may end past `end`.  `beyond` is set when the
  // reading is to be found and a line has a byte beyond ASCII.
  BigArray<Rec> IndexChunk(std::size_t begin, std::size_t end, char& beyond) const {
    BigArray<Rec> records(begin < end ? ExpectedLines(data_.data(), begin, end) : 0);
    ForEachLine(begin, end, [&](std::size_t at, std::size_t next, std::string_view line) {
      order_.fill(records.append(), Places::pack(at, next - at), line);
      if (finding() && beyond == 0 && BeyondAscii(line)) beyond = 1;
    });
    return records;
  }

  std::size_t LastLineStart() const {
    const void* feed = ::memrchr(data_.data(), '\n', data_.size() - 1);
    return feed == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(feed) - data_.data()) + 1;
  }

  std::string_view data_;
  KeySpec key_;
  Places places_;
  unsigned threads_;
  LineReading::Look look_;
  LineReading watch_;  // the reading found line by line, by the keys' way
  Reading found_;
  LineOrder<Words, Tail> order_;
  std::vector<std::unique_ptr<Sorter>> sorters_;  // each thread's own, made when first wanted
};

}  // namespace engine_detail

template <int Words, bool Tail>
SortOutcome SortWith(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink, Reading* reading) {
  using Look = LineReading::Look;
  const Look look = reading == nullptr ? Look::Not : key.encoding == tools::Encoding::Utf8 ? Look::Check : Look::Find;
  engine_detail::Engine<Words, Tail> engine(data, key, threads, look);
  const SortOutcome outcome = engine.run(sink);
  if (reading != nullptr) *reading = engine.found();
  return outcome;
}

}  // namespace velt::sortf
