// The last steps of sortf's engine: the ranges that the first radix pass
// left in each chunk are sorted, and the chunks merged straight into the
// output, the two side by side. The merged order is cut into parts of
// about equal size at splitter records sampled before the sort; every part
// knows its offset in the output from the sizes of the parts before it.
// The ranges are sorted in ascending order of key and each part is merged
// as soon as the ranges it draws on are sorted, so the output is written
// while the rest is still being sorted: the writing, which one thread at
// a time does, then takes nearly all of the time after the first pass.
// The threads merge each part into cache-sized buffers that one writer
// thread writes where they belong.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

#include "common/workers/worker_pool.h"
#include "line_order.h"
#include "line_sort.h"
#include "output_lines.h"
#include "radix_sort.h"
#include "write_behind.h"

namespace velt::sortf {

template <int Words>
struct Run {
  const Record<Words>* begin;
  const Record<Words>* end;
};

// One thread's records, in input order until split spread them, and the
// ranges that split left, in ascending order.
template <int Words, bool Tail>
struct SplitChunk {
  Record<Words>* begin;
  Record<Words>* end;
  std::vector<typename RadixSorter<Words, Tail>::Range> ranges;
};

template <int Words, bool Tail>
class MergeWriter {
 public:
  using Rec = Record<Words>;
  using Order = LineOrder<Words, Tail>;
  using Sorter = RadixSorter<Words, Tail>;
  using Range = typename Sorter::Range;
  using Chunk = SplitChunk<Words, Tail>;

  // `last_start`: where the input's last line starts.
  MergeWriter(const Places& places, const Order& order, std::vector<Chunk> chunks, std::size_t last_start)
      : places_(places), order_(order), chunks_(std::move(chunks)), lines_(places, last_start) {
    DecideLastLineEnding();
  }

  // sort_range(range, worker) sorts a range of more than one record.
  template <typename SortRange>
  Status write(tools::WorkerPool& workers, OutputSink& sink, SortRange&& sort_range) {
    const std::size_t threads = workers.threads();
    const std::uint64_t total = lines_.OutputSize();
    if (Status room = sink.prepare(total); !room.ok()) return room;
    plan(threads == 1 ? 1 : kPartsPerThread * threads);
    WriteBehind writer(sink, threads, total);
    std::vector<char> done(ranges_.size());
    for (std::size_t r = 0; r < ranges_.size(); ++r) done[r] = ranges_[r]->end - ranges_[r]->begin <= 1;
    Progress progress(std::move(done), splitters_.size() + 1);
    workers.Run(tasks_.size(), [&](std::size_t t, std::size_t worker) {
      try {
        const Task& task = tasks_[t];
        if (task.merge) {
          MergePart(task.index, progress, writer);
        } else {
          sort_range(*ranges_[task.index], worker);
          progress.sorted(task.index);
        }
      } catch (...) {
        progress.abandon();  // the threads waiting for this task would wait for ever
        throw;
      }
    });
    if (progress.abandoned()) return Status::Failed("the merge was abandoned", 0);
    return writer.finish();
  }

 private:
  // A step for the threads: sort range `index` of ranges_, or merge part `index`.
  struct Task {
    bool merge;
    std::size_t index;
  };

  // How far the threads have come: all ranges before the sorted mark are
  // sorted, and the offsets of the parts that are known.
  class Progress {
   public:
    // `done`: for each range, whether it is sorted already.
    Progress(std::vector<char> done, std::size_t parts)
        : done_(std::move(done)), offsets_(parts + 1, 0), known_(parts + 1, 0) {
      known_[0] = 1;
      advance();
    }

    void sorted(std::size_t range) {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_[range] = 1;
      advance();
    }

    // False when the work was abandoned.
    bool WaitSorted(std::size_t ranges) {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return abandoned_ || mark_ >= ranges; });
      return !abandoned_;
    }

    // The offset of part `part`, once the parts before it are measured;
    // false when the work was abandoned.
    bool WaitOffset(std::size_t part, std::uint64_t& offset) {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return abandoned_ || known_[part]; });
      offset = offsets_[part];
      return !abandoned_;
    }

    void measured(std::size_t part, std::uint64_t bytes) {
      const std::lock_guard<std::mutex> lock(mutex_);
      offsets_[part + 1] = offsets_[part] + bytes;
      known_[part + 1] = 1;
      changed_.notify_all();
    }

    void abandon() {
      const std::lock_guard<std::mutex> lock(mutex_);
      abandoned_ = true;
      changed_.notify_all();
    }

    bool abandoned() const {
      const std::lock_guard<std::mutex> lock(mutex_);
      return abandoned_;
    }

   private:
    void advance() {
      const std::size_t before = mark_;
      while (mark_ < done_.size() && done_[mark_]) ++mark_;
      if (mark_ != before) changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<char> done_;
    std::size_t mark_ = 0;
    std::vector<std::uint64_t> offsets_;
    std::vector<char> known_;
    bool abandoned_ = false;
  };

  void DecideLastLineEnding() {
    if (!lines_.LastLineLacksEnding()) return;
    // A chunk's greatest record is in its last range, which is not sorted yet.
    const Rec* greatest = nullptr;
    for (const Chunk& chunk : chunks_) {
      if (chunk.ranges.empty()) continue;
      for (const Rec* r = chunk.ranges.back().begin; r != chunk.ranges.back().end; ++r) {
        if (greatest == nullptr || order_(*greatest, *r)) greatest = r;
      }
    }
    lines_.decide(greatest->place);
  }

  // Whether a range may hold a record before `splitter` or the splitter
  // itself: all its records share the bytes before range.byte.
  static bool reaches(const Range& range, const Rec& splitter) {
    return Sorter::ComparePrefix(*range.begin, splitter, range.byte) <= 0;
  }

  // Splitters from records spread evenly over each chunk, which the first
  // pass leaves in input order within each range: as good a sample of the
  // keys as the sorted runs would give.
  std::vector<Rec> SampleSplitters(unsigned parts) const {
    constexpr std::size_t kSamplesPerChunk = 256;
    std::vector<Rec> samples;
    for (const Chunk& chunk : chunks_) {
      const auto size = static_cast<std::size_t>(chunk.end - chunk.begin);
      const std::size_t take = std::min(size, kSamplesPerChunk);
      for (std::size_t s = 0; s < take; ++s) samples.push_back(chunk.begin[s * size / take]);
    }
    std::sort(samples.begin(), samples.end(), order_);
    std::vector<Rec> splitters;
    for (unsigned k = 1; k < parts && !samples.empty(); ++k) {
      splitters.push_back(samples[samples.size() * k / parts]);
    }
    splitters.erase(
        std::unique(splitters.begin(), splitters.end(), [this](const Rec& a, const Rec& b) { return !order_(a, b); }),
        splitters.end());
    return splitters;
  }

  // The ranges of all chunks in ascending order of the bytes they share,
  // the splitters, and the steps: each part's merge comes after the sort of
  // every range it draws on, which are the ranges that reach its upper
  // splitter; they come first in that order.
  void plan(unsigned parts) {
    splitters_ = SampleSplitters(parts);
    for (const Chunk& chunk : chunks_) {
      for (const Range& range : chunk.ranges) ranges_.push_back(&range);
    }
    std::stable_sort(ranges_.begin(), ranges_.end(), [](const Range* a, const Range* b) {
      const int order = Sorter::ComparePrefix(*a->begin, *b->begin, std::min(a->byte, b->byte));
      return order != 0 ? order < 0 : a->byte < b->byte;
    });
    std::size_t planned = 0;
    for (std::size_t part = 0; part <= splitters_.size(); ++part) {
      const std::size_t needed =
          part == splitters_.size()
              ? ranges_.size()
              : static_cast<std::size_t>(
                    std::partition_point(ranges_.begin(), ranges_.end(),
                                         [&](const Range* r) { return reaches(*r, splitters_[part]); }) -
                    ranges_.begin());
      for (; planned < needed; ++planned) {
        if (ranges_[planned]->end - ranges_[planned]->begin > 1) tasks_.push_back({false, planned});
      }
      tasks_.push_back({true, part});
      sorted_before_.push_back(needed);
    }
  }

  // Where `splitter` would go in chunk c, whose ranges that reach it are sorted.
  const Rec* cut(const Chunk& chunk, const Rec& splitter) const {
    const auto reached = std::partition_point(chunk.ranges.begin(), chunk.ranges.end(),
                                              [&](const Range& range) { return reaches(range, splitter); });
    const Rec* sorted_end = reached == chunk.ranges.begin() ? chunk.begin : std::prev(reached)->end;
    return std::lower_bound(static_cast<const Rec*>(chunk.begin), sorted_end, splitter, order_);
  }

  void MergePart(std::size_t part, Progress& progress, WriteBehind& writer) const {
    if (!progress.WaitSorted(sorted_before_[part])) return;
    std::vector<Run<Words>> runs;
    std::uint64_t bytes = 0;
    for (const Chunk& chunk : chunks_) {
      const Rec* from = part == 0 ? chunk.begin : cut(chunk, splitters_[part - 1]);
      const Rec* to = part == splitters_.size() ? chunk.end : cut(chunk, splitters_[part]);
      for (const Rec* r = from; r != to; ++r) bytes += lines_.OutputLength(r->place);
      if (from != to) runs.push_back({from, to});
    }
    std::uint64_t offset = 0;
    if (!progress.WaitOffset(part, offset)) return;
    progress.measured(part, bytes);
    if (runs.empty()) return;
    PartBuffer buffer(writer, offset);
    MergeRuns(runs, buffer, writer);
    buffer.flush();
  }

  void MergeRuns(std::vector<Run<Words>>& runs, PartBuffer& buffer, const WriteBehind& writer) const {
    LoserTree tree(runs, order_);
    constexpr std::ptrdiff_t kAhead = OutputLines::kAhead;
    char* at = buffer.cursor();
    char* limit = at + buffer.room();
    for (std::size_t w = tree.winner(); runs[w].begin != runs[w].end; w = tree.replay(w)) {
      if (runs[w].end - runs[w].begin > kAhead) lines_.prefetch(runs[w].begin[kAhead].place);
      if (!lines_.put((runs[w].begin++)->place, at, limit, buffer, writer)) return;
    }
    buffer.AdvanceTo(at);
  }

  // A tournament over the runs' heads: each inner node keeps the loser of
  // its match, so a new head plays only its way up, one match per level.
  class LoserTree {
   public:
    LoserTree(const std::vector<Run<Words>>& runs, const Order& order)
        : runs_(runs), order_(order), k_(runs.size()), loser_(k_ == 0 ? 1 : k_) {
      std::vector<std::size_t> winner(2 * k_);
      for (std::size_t i = 0; i < k_; ++i) winner[k_ + i] = i;
      for (std::size_t node = k_ - 1; node >= 1; --node) {
        const std::size_t a = winner[2 * node], b = winner[2 * node + 1];
        const bool a_wins = beats(a, b);
        winner[node] = a_wins ? a : b;
        loser_[node] = a_wins ? b : a;
      }
      loser_[0] = k_ == 1 ? 0 : winner[1];
    }

    std::size_t winner() const { return loser_[0]; }

    // After run `from` moved on: the new overall winner.
    // The match's outcome is a coin toss: it picks values rather than
    // branches, so that the processor need not guess it.
    std::size_t replay(std::size_t from) {
      std::size_t candidate = from;
      for (std::size_t node = (from + k_) / 2; node >= 1; node /= 2) {
        const std::size_t other = loser_[node];
        const bool swap = beats(other, candidate);
        loser_[node] = swap ? candidate : other;
        candidate = swap ? other : candidate;
      }
      loser_[0] = candidate;
      return candidate;
    }

   private:
    // An empty run loses to everything.
    bool beats(std::size_t a, std::size_t b) const {
      if (runs_[a].begin == runs_[a].end) return false;
      if (runs_[b].begin == runs_[b].end) return true;
      return order_(*runs_[a].begin, *runs_[b].begin);
    }

    const std::vector<Run<Words>>& runs_;
    const Order& order_;
    std::size_t k_;
    std::vector<std::size_t> loser_;  // [0]: the winner
  };

  const Places& places_;
  const Order& order_;
  std::vector<Chunk> chunks_;
  OutputLines lines_;
  std::vector<Rec> splitters_;
  std::vector<const Range*> ranges_;  // all chunks' ranges, in ascending order
  std::vector<Task> tasks_;
  std::vector<std::size_t> sorted_before_;  // for each part: the ranges sorted before it is merged
};

}  // namespace velt::sortf
