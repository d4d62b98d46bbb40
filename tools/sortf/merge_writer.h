// The last step of sortf's engine: the sorted runs (one per thread) are
// merged straight into the output. The merged order is cut into parts of
// about equal size at splitter records; every part knows its offset in the
// output, so the threads take the parts in turn and merge each into
// cache-sized buffers that one writer thread writes where they belong.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "line_order.h"
#include "line_sort.h"
#include "parallel.h"
#include "write_behind.h"

namespace velt::sortf {

template <int Words>
struct Run {
  const Record<Words>* begin;
  const Record<Words>* end;
};

template <int Words, bool Tail>
class MergeWriter {
 public:
  static constexpr unsigned kPartsPerThread = 4;

  using Rec = Record<Words>;
  using Order = LineOrder<Words, Tail>;

  // `last_start`: where the input's last line starts.
  MergeWriter(const Places& places, const Order& order, std::vector<Run<Words>> runs, std::size_t last_start)
      : places_(places), order_(order), runs_(std::move(runs)), last_start_(last_start) {
    decide_last_line_ending();
  }

  bool write(Workers& workers, OutputSink& sink) {
    const std::size_t threads = workers.threads();
    // More parts than threads, so that a thread held up elsewhere on the
    // machine delays only a small part; the others take on the rest.
    cut_into_parts(threads == 1 ? 1 : kPartsPerThread * threads);
    const std::size_t part_count = cuts_.size() - 1;
    const std::vector<std::uint64_t> offsets = part_offsets(workers);
    if (!sink.prepare(offsets.back())) return false;
    // Buffers that fit the cache, fewer and smaller for a small output.
    const std::size_t buffer_bytes =
        std::clamp<std::size_t>(offsets.back() / (8 * threads), 16 * 1024, 128 * 1024);
    WriteBehind writer(sink, threads + 2, buffer_bytes);
    workers.run(part_count, [&](std::size_t part) {
      PartBuffer buffer(writer, offsets[part]);
      merge_part(part, buffer, writer);
      buffer.flush();
    });
    return writer.finish();
  }

 private:
  // A last line without an ending gets the file's ending (that of the first
  // line) unless it is the greatest record, so that no two lines merge.
  void decide_last_line_ending() {
    if (last_start_ == 0 || places_.data()[places_.size() - 1] == '\n') return;
    const Rec* greatest = nullptr;
    for (const auto& run : runs_) {
      const Rec* last = run.end - 1;
      if (greatest == nullptr || order_(*greatest, *last)) greatest = last;
    }
    if (Places::start(greatest->place) == last_start_) return;
    const char* feed = static_cast<const char*>(std::memchr(places_.data(), '\n', places_.size()));
    extra_ = feed > places_.data() && feed[-1] == '\r' ? std::string_view("\r\n") : std::string_view("\n");
  }

  bool is_last_line(const Rec& record) const { return Places::start(record.place) == last_start_; }

  std::size_t output_length(const Rec& record) const {
    const std::size_t length = places_.length(record.place);
    return is_last_line(record) ? length + extra_.size() : length;
  }

  std::vector<Rec> sample_splitters(unsigned parts) const {
    constexpr std::size_t kSamplesPerRun = 256;
    std::vector<Rec> samples;
    for (const auto& run : runs_) {
      const std::size_t size = static_cast<std::size_t>(run.end - run.begin);
      const std::size_t take = std::min(size, kSamplesPerRun);
      for (std::size_t s = 0; s < take; ++s) samples.push_back(run.begin[s * size / take]);
    }
    std::sort(samples.begin(), samples.end(), order_);
    std::vector<Rec> splitters;
    for (unsigned k = 1; k < parts && !samples.empty(); ++k) {
      splitters.push_back(samples[samples.size() * k / parts]);
    }
    return splitters;
  }

  // cuts_[k][j]: where part k starts in run j; the last row holds the ends.
  void cut_into_parts(unsigned parts) {
    const std::vector<Rec> splitters = sample_splitters(parts);
    cuts_.assign(splitters.size() + 2, std::vector<const Rec*>(runs_.size()));
    for (std::size_t j = 0; j < runs_.size(); ++j) {
      cuts_.front()[j] = runs_[j].begin;
      cuts_.back()[j] = runs_[j].end;
      for (std::size_t k = 0; k < splitters.size(); ++k) {
        cuts_[k + 1][j] = std::lower_bound(runs_[j].begin, runs_[j].end, splitters[k], order_);
      }
    }
  }

  std::vector<std::uint64_t> part_offsets(Workers& workers) const {
    const std::size_t parts = cuts_.size() - 1;
    std::vector<std::uint64_t> offsets(parts + 1, 0);
    workers.run(parts, [&](std::size_t part) {
      std::uint64_t bytes = 0;
      for (std::size_t j = 0; j < runs_.size(); ++j) {
        for (const Rec* r = cuts_[part][j]; r != cuts_[part + 1][j]; ++r) bytes += output_length(*r);
      }
      offsets[part + 1] = bytes;
    });
    for (std::size_t k = 1; k <= parts; ++k) offsets[k] += offsets[k - 1];
    return offsets;
  }

  void emit(const Rec& record, PartBuffer& buffer) const {
    buffer.put(places_.bytes(record.place), places_.length(record.place));
    if (is_last_line(record) && !extra_.empty()) buffer.put(extra_.data(), extra_.size());
  }

  // The lines come from all over the input: ask for the ones a run will
  // want soon, so that copying them does not wait on memory.
  static void prefetch_ahead(const Run<Words>& run, const Places& places) {
    constexpr std::ptrdiff_t kAhead = 16;
    if (run.end - run.begin > kAhead) {
      const char* line = places.bytes(run.begin[kAhead].place);
      __builtin_prefetch(line);
      __builtin_prefetch(line + 64);
    }
  }

  void merge_part(std::size_t part, PartBuffer& buffer, const WriteBehind& writer) const {
    std::vector<Run<Words>> runs;
    for (std::size_t j = 0; j < runs_.size(); ++j) {
      if (cuts_[part][j] != cuts_[part + 1][j]) runs.push_back({cuts_[part][j], cuts_[part + 1][j]});
    }
    if (runs.empty()) return;
    LoserTree tree(runs, order_);
    // Where the next line goes, kept here rather than in the buffer: a copy
    // through a char pointer could change any object in memory, so the
    // compiler would load the buffer's own again after every line.
    char* at = buffer.cursor();
    char* limit = at + buffer.room();
    for (std::size_t w = tree.winner(); runs[w].begin != runs[w].end; w = tree.replay(w)) {
      prefetch_ahead(runs[w], places_);
      const Rec& record = *runs[w].begin++;
      const std::size_t length = places_.length(record.place);
      if (length < static_cast<std::size_t>(limit - at) && !is_last_line(record)) {  // nearly always
        std::memcpy(at, places_.bytes(record.place), length);
        at += length;
        continue;
      }
      buffer.advance_to(at);
      emit(record, buffer);
      if (writer.failed()) return;  // looked at once a buffer
      at = buffer.cursor();
      limit = at + buffer.room();
    }
    buffer.advance_to(at);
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
  std::vector<Run<Words>> runs_;
  std::size_t last_start_;
  std::vector<std::vector<const Rec*>> cuts_;
  std::string_view extra_;
};

}  // namespace velt::sortf
