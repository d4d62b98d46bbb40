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
#include <system_error>
#include <thread>
#include <vector>

#include "big_array.h"
#include "line_order.h"
#include "line_sort.h"
#include "output_lines.h"
#include "parallel.h"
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
  // The array is given its memory before the second pass, which writes
  // everywhere at once: threads that fault on the same huge page each
  // clear one, of which only one is kept. By two threads: fresh memory
  // comes at a price that grows with the threads faulting at once (on 15
  // cores, 320 MB took eight threads three times the CPU time of two, and
  // as long within a few ms).
  static constexpr std::size_t kTouchingThreads = 2;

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

  // The tables count in 32 bits, to take less of the caches: a bigger
  // input is merged.
  static bool fits(std::size_t bytes) { return bytes < kMaxBytes; }

  BucketWriter(const Places& places, const Order& order, std::size_t chunks, std::size_t last_start)
      : places_(places), order_(order), lines_(places, last_start), counts_(chunks), bytes_(chunks) {}

  // Before the first pass: room for about `expected` records, given its
  // memory by two threads of their own while the lines are counted. Only
  // what the estimate is sure of: memory given is kept.
  void expect(std::size_t expected) {
    records_ = BigArray<Rec>(expected);
    const std::size_t sure = expected - expected / 16;
    Rec* room = records_.begin();
    try {
      for (std::size_t t = 0; t < kTouchingThreads; ++t) {
        touchers_.emplace_back([room, sure, t] {
          touch(room + sure * t / kTouchingThreads, room + sure * (t + 1) / kTouchingThreads);
        });
      }
      touched_ = sure;
    } catch (const std::system_error&) {
      touchers_.clear();  // no threads to spare: all is given its memory later
    }
  }

  // The first pass, on the thread of chunk `chunk`: its records one by one.
  void begin_count(std::size_t chunk) {
    counts_[chunk].assign(kBuckets, 0);
    bytes_[chunk].assign(kBuckets, 0);
  }
  void count(std::size_t chunk, const Rec& record, std::size_t length) {
    const std::size_t b = bucket(record);
    ++counts_[chunk][b];
    bytes_[chunk][b] += static_cast<Count>(length);
  }

  // Between the passes, on the threads: each bucket's room in the array,
  // and in it each chunk's, after those of the chunks before it.
  void make_room(Workers& workers) {
    const std::size_t chunks = counts_.size();
    const std::size_t slices = workers.threads();
    bucket_bytes_.resize(kBuckets);
    starts_.resize(kBuckets + 1);
    workers.run(slices, [&](std::size_t slice) {
      for (std::size_t b = kBuckets * slice / slices; b < kBuckets * (slice + 1) / slices; ++b) {
        Count records = 0, bytes = 0;
        for (std::size_t c = 0; c < chunks; ++c) {
          const Count count = counts_[c][b];
          counts_[c][b] = records;  // from now on: where in the bucket the chunk's next record goes
          records += count;
          bytes += bytes_[c][b];
        }
        starts_[b + 1] = records;
        bucket_bytes_[b] = bytes;
      }
    });
    bytes_.clear();
    starts_[0] = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) starts_[b + 1] += starts_[b];
    touchers_.clear();
    const std::size_t n = starts_[kBuckets];
    if (n > records_.capacity()) {
      records_ = BigArray<Rec>(n);
      touched_ = 0;
    }
    Rec* room = records_.append(n);
    // The rest of the array is given its memory here.
    const std::size_t from = std::min(touched_, n);
    const std::size_t touching = std::min<std::size_t>(slices, kTouchingThreads);
    workers.run(touching, [&](std::size_t slice) {
      touch(room + from + (n - from) * slice / touching, room + from + (n - from) * (slice + 1) / touching);
    });
  }

  // The second pass: where the chunk's next record goes.
  Rec& place(std::size_t chunk, std::size_t bucket) {
    return records_.begin()[starts_[bucket] + counts_[chunk][bucket]++];
  }

  std::size_t records() const { return records_.size(); }

  // sort_range(range, worker) sorts a range of more than one record.
  template <typename SortRange>
  bool write(Workers& workers, OutputSink& sink, SortRange&& sort_range) {
    counts_.clear();
    decide_last_line_ending();
    const std::uint64_t total = lines_.output_size();
    if (!sink.prepare(total)) return false;
    plan(workers.threads());
    WriteBehind writer(sink, workers.threads(), total);
    workers.run(parts_.size() - 1, [&](std::size_t part, std::size_t worker) {
      if (writer.failed()) return;
      PartBuffer buffer(writer, offsets_[part]);
      for (std::size_t b = parts_[part]; b < parts_[part + 1]; ++b) {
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
  void decide_last_line_ending() {
    if (!lines_.last_line_lacks_ending()) return;
    std::size_t b = kBuckets;
    while (starts_[b - 1] == starts_[b]) --b;
    const Rec* greatest = records_.begin() + starts_[b - 1];
    for (const Rec* r = greatest; r != records_.begin() + starts_[b]; ++r) {
      if (order_(*greatest, *r)) greatest = r;
    }
    lines_.decide(*greatest);
    if (lines_.extra().empty()) return;
    // The ending goes with the last line, in its bucket's part.
    const std::size_t from = lines_.last_start();
    Rec last;
    order_.fill(last, Places::pack(from, places_.size() - from), {places_.data() + from, places_.size() - from});
    bucket_bytes_[bucket(last)] += lines_.extra().size();
  }

  // Parts of about equal numbers of records, whole buckets each, and the
  // offset of each in the output.
  void plan(std::size_t threads) {
    const std::size_t parts = threads * kPartsPerThread;
    const std::size_t n = records_.size();
    parts_.assign(1, 0);
    offsets_.assign(1, 0);
    std::uint64_t offset = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
      offset += bucket_bytes_[b];
      const std::size_t part = parts_.size();
      if (b + 1 == kBuckets || starts_[b + 1] * parts >= n * part) {
        parts_.push_back(b + 1);
        offsets_.push_back(offset);
      }
    }
  }

  using Count = std::uint32_t;
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 31;

  static void touch(Rec* begin, Rec* end) {
    constexpr std::size_t kPage = 4096;
    for (char* at = reinterpret_cast<char*>(begin); at < reinterpret_cast<char*>(end); at += kPage) {
      *static_cast<volatile char*>(at) = 0;
    }
  }

  const Places& places_;
  const Order& order_;
  OutputLines<Words> lines_;
  std::vector<std::vector<Count>> counts_;  // for each chunk and bucket: its records, then its next place
  std::vector<std::vector<Count>> bytes_;
  std::vector<Count> starts_;               // where each bucket starts in records_
  std::vector<Count> bucket_bytes_;
  BigArray<Rec> records_;
  std::size_t touched_ = 0;                   // the records given their memory before the count was known
  std::vector<std::jthread> touchers_;         // after records_: they go first
  std::vector<std::size_t> parts_;                // the first bucket of each part, and kBuckets
  std::vector<std::uint64_t> offsets_;            // where each part starts in the output
};

}  // namespace velt::sortf
