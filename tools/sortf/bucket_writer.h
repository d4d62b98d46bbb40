// The engine's other way to the output, for keys whose first two bytes
// spread the lines well: every line is counted into a bucket by those
// bytes, then its record placed straight into the bucket's room in one
// array, in input order. Each bucket is then sorted alone and the buckets
// written in order: nothing is left to merge, and the sizes counted give
// every part of the output its offset before anything is sorted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/workers/worker_pool.h"
#include "fresh_array.h"
#include "line_order.h"
#include "line_sort.h"
#include "output_lines.h"
#include "radix_sort.h"
#include "write_behind.h"

namespace velt::sortf {

template <int Words, bool Tail>
class BucketWriter {
 public:
  using Rec = Record<Words>;
  using Order = LineOrder<Words, Tail>;
  using Range = typename RadixSorter<Words, Tail>::Range;

  static constexpr unsigned kBucketBytes = 2;
  static constexpr std::size_t kBuckets = std::size_t{1} << (8 * kBucketBytes);

  static std::size_t bucket(const Rec& record) { return record.word[0] >> (64 - 8 * kBucketBytes); }

  // Whether buckets spread the records of a sample well enough for
  // `threads`: none holds more than a thread's share.
  static bool spreads(const std::vector<Rec>& sample, unsigned threads) {
    if (sample.empty()) return false;
    std::vector<std::size_t> buckets;
    buckets.reserve(sample.size());
    for (const Rec& record : sample) buckets.push_back(bucket(record));
    std::sort(buckets.begin(), buckets.end());
    std::size_t most = 0;
    for (std::size_t i = 0, j = 0; i < buckets.size(); i = j) {
      while (j < buckets.size() && buckets[j] == buckets[i]) ++j;
      most = std::max(most, j - i);
    }
    return most * threads <= sample.size();
  }

  // Each chunk's table counts its lines in 32 bits, to take less of the
  // caches: an input of bigger chunks is merged.
  static bool fits(std::size_t bytes, std::size_t chunks) { return (bytes + chunks - 1) / chunks < kMaxChunkBytes; }

  BucketWriter(const Places& places, const Order& order, std::size_t chunks, std::size_t last_start)
      : places_(places), order_(order), lines_(places, last_start), counts_(chunks), bytes_(chunks) {}

  // Before the first pass: room for about `expected` records, given its
  // memory while the lines are counted.
  void expect(std::size_t expected) { records_.expect(expected); }

  // The first pass, on the thread of chunk `chunk`: its records one by one.
  void BeginCount(std::size_t chunk) {
    counts_[chunk].assign(kBuckets, 0);
    bytes_[chunk].assign(kBuckets, 0);
  }
  void count(std::size_t chunk, const Rec& record, std::size_t length) {
    const std::size_t b = bucket(record);
    ++counts_[chunk][b];
    bytes_[chunk][b] += length;
  }

  // Between the passes, on the threads: each bucket's room in the array,
  // and in it each chunk's, after those of the chunks before it.
  void MakeRoom(tools::WorkerPool& workers) {
    const std::size_t chunks = counts_.size();
    const std::size_t slices = workers.threads();
    bucket_bytes_.resize(kBuckets);
    starts_.resize(kBuckets + 1);
    workers.Run(slices, [&](std::size_t slice) {
      for (std::size_t b = kBuckets * slice / slices; b < kBuckets * (slice + 1) / slices; ++b) {
        std::uint64_t records = 0, bytes = 0;
        for (std::size_t c = 0; c < chunks; ++c) {
          records += counts_[c][b];
          bytes += bytes_[c][b];
        }
        starts_[b + 1] = records;
        bucket_bytes_[b] = bytes;
      }
    });
    bytes_.clear();
    starts_[0] = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) starts_[b + 1] += starts_[b];
    // Where each chunk's next record goes: after the chunks before it.
    next_.resize(chunks);
    workers.Run(chunks, [&](std::size_t c) { next_[c].resize(kBuckets); });
    workers.Run(slices, [&](std::size_t slice) {
      for (std::size_t b = kBuckets * slice / slices; b < kBuckets * (slice + 1) / slices; ++b) {
        std::uint64_t next = starts_[b];
        for (std::size_t c = 0; c < chunks; ++c) {
          next_[c][b] = next;
          next += counts_[c][b];
        }
      }
    });
    counts_.clear();
    records_.take(starts_[kBuckets], workers);
  }

  // The second pass: where the chunk's next record goes.
  Rec& place(std::size_t chunk, std::size_t bucket) { return records_.begin()[next_[chunk][bucket]++]; }

  std::size_t records() const { return records_.size(); }

  // sort_range(range, worker) sorts a range of more than one record.
  template <typename SortRange>
  Status write(tools::WorkerPool& workers, OutputSink& sink, SortRange&& sort_range) {
    next_.clear();
    DecideLastLineEnding();
    const std::uint64_t total = lines_.OutputSize();
    if (Status room = sink.prepare(total); !room.ok()) return room;
    const OutputParts parts = PlanParts(starts_, bucket_bytes_, workers.threads() * kPartsPerThread);
    WriteBehind writer(sink, workers.threads(), total);
    workers.Run(parts.count(), [&](std::size_t part, std::size_t worker) {
      if (writer.failed()) return;
      PartBuffer buffer(writer, parts.offset[part]);
      for (std::size_t b = parts.first[part]; b < parts.first[part + 1]; ++b) {
        Rec* begin = records_.begin() + starts_[b];
        Rec* end = records_.begin() + starts_[b + 1];
        if (end - begin > 1) sort_range(Range{begin, end, kBucketBytes}, worker);
        if (!lines_.copy(begin, end, buffer, writer)) break;
      }
      buffer.flush();  // also after a failed write: the buffer goes back to the pool
    });
    return writer.finish();
  }

 private:
  // The greatest record is in the last bucket that has any.
  void DecideLastLineEnding() {
    if (!lines_.LastLineLacksEnding()) return;
    std::size_t b = kBuckets;
    while (starts_[b - 1] == starts_[b]) --b;
    const Rec* greatest = records_.begin() + starts_[b - 1];
    for (const Rec* r = greatest; r != records_.begin() + starts_[b]; ++r) {
      if (order_(*greatest, *r)) greatest = r;
    }
    lines_.decide(greatest->place);
    if (lines_.extra().empty()) return;
    // The ending goes with the last line, in its bucket's part.
    const std::size_t from = lines_.LastStart();
    Rec last;
    order_.fill(last, Places::pack(from, places_.size() - from), {places_.data() + from, places_.size() - from});
    bucket_bytes_[bucket(last)] += lines_.extra().size();
  }

  using Count = std::uint32_t;
  static constexpr std::size_t kMaxChunkBytes = std::size_t{1} << 32;

  const Places& places_;
  const Order& order_;
  OutputLines lines_;
  std::vector<std::vector<Count>> counts_;  // for each chunk and bucket: its records
  std::vector<std::vector<std::uint64_t>> bytes_;
  std::vector<std::vector<std::uint64_t>> next_;  // for each chunk and bucket: where its next record goes
  std::vector<std::uint64_t> starts_;             // where each bucket starts in records_, and the end
  std::vector<std::uint64_t> bucket_bytes_;
  FreshArray<Rec> records_;
};

}  // namespace velt::sortf
