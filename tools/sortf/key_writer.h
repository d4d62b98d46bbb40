// The engine's way to the output for keys that repeat, as names do: each
// chunk counts its lines by their whole key, in a dictionary of its own,
// and notes each line's key and length; the keys of all chunks are sorted,
// and that gives every line its place in the output at once, equal keys in
// input order as the chunks and their lines come. So only the distinct
// keys are sorted, the second pass reads the notes and not the input, and
// the one big array holds each line's place, not its record. When a chunk
// has more keys than its lines make worth it, the count is given up for
// the other ways.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "big_array.h"
#include "common/workers/worker_pool.h"
#include "fresh_array.h"
#include "key_dictionary.h"
#include "line_order.h"
#include "line_sort.h"
#include "output_lines.h"
#include "write_behind.h"

namespace velt::sortf {

template <int Words, bool Tail>
class KeyWriter {
 public:
  using Rec = Record<Words>;
  using Order = LineOrder<Words, Tail>;
  using Dictionary = KeyDictionary<Words>;

  // A chunk gives up past one key for so many of its lines, or past so
  // many keys: then finding each line's key and sorting the keys would
  // cost more than sorting the lines' records, and the dictionary would
  // outgrow what a core keeps near.
  static constexpr std::size_t kLinesPerKey = 8;
  static constexpr std::size_t kMostKeys = 32 * 1024;

 private:
  // A line's key and its length, or kLengthMask for a length to be found
  // again in the input.
  using Note = std::uint32_t;
  static constexpr unsigned kLengthBits = 16;
  static constexpr Note kLengthMask = (Note{1} << kLengthBits) - 1;
  static_assert(kMostKeys <= (std::size_t{1} << (32 - kLengthBits)));

  static Note note(std::uint32_t key, std::size_t length) {
    return key << kLengthBits | static_cast<Note>(std::min<std::size_t>(length, kLengthMask));
  }

  // A line counted but not yet looked up, and where its search starts.
  struct Pending {
    Rec record;
    std::size_t length;
    std::size_t slot;
  };
  static constexpr std::size_t kAhead = 16;

  // What a chunk's thread keeps, on cache lines of its own.
  struct alignas(64) Chunk {
    std::optional<Dictionary> keys;
    BigArray<Note> notes;             // the chunk's lines, in input order
    std::vector<std::uint64_t> next;  // for each key: where its next line's place goes
    Pending pending[kAhead];          // the lines counted last, a ring
    std::size_t counted = 0;
  };

 public:
  // `last_start`: where the input's last line starts.
  KeyWriter(const Places& places, const Order& order, std::size_t chunks, std::size_t last_start)
      : places_(places), order_(order), lines_(places, last_start), chunks_(chunks) {}

  // Before the first pass: room for about `expected` lines' places.
  void expect(std::size_t expected) { lines_in_order_.expect(expected); }

  // The first pass, on the thread of chunk `chunk`, which has about `lines`
  // lines: each line's key, and at the end EndCount. False once this chunk
  // or another has too many keys, and the count is given up. A line is
  // looked up some lines after it comes: its row of the table is asked of
  // memory when it comes, its key halfway, so that no lookup waits.
  void BeginCount(std::size_t chunk, std::size_t lines) {
    chunks_[chunk].keys.emplace(std::clamp<std::size_t>(lines / kLinesPerKey, 1, kMostKeys));
    chunks_[chunk].notes = BigArray<Note>(lines);
  }
  bool count(std::size_t chunk, const Rec& record, std::size_t length) {
    Chunk& own = chunks_[chunk];
    const Dictionary& keys = *own.keys;
    Pending& line = own.pending[own.counted % kAhead];
    if (own.counted >= kAhead && !LookUp(own, line)) return false;
    line = {record, length, keys.SlotOf(record.word)};
    keys.PrefetchSlot(line.slot);
    if (own.counted >= kAhead / 2) keys.PrefetchKeyAt(own.pending[(own.counted - kAhead / 2) % kAhead].slot);
    ++own.counted;
    return true;
  }
  bool EndCount(std::size_t chunk) {
    Chunk& own = chunks_[chunk];
    for (std::size_t i = own.counted > kAhead ? own.counted - kAhead : 0; i < own.counted; ++i) {
      if (!LookUp(own, own.pending[i % kAhead])) return false;
    }
    return true;
  }
  bool GivenUp() const { return given_up_.load(std::memory_order_relaxed); }
  // Ends the count on every thread, at its next line.
  void GiveUp() { given_up_.store(true, std::memory_order_relaxed); }

  // Between the passes: the keys of all chunks in order, and where in the
  // output each chunk's lines of each key go, after those of the chunks
  // before it.
  void MakeRoom(tools::WorkerPool& workers) {
    const std::size_t chunks = chunks_.size();
    std::vector<std::vector<std::uint32_t>> all_keys(chunks);  // each chunk's keys' numbers among all
    for (std::size_t c = 0; c < chunks; ++c) {
      for (const auto& key : chunks_[c].keys->keys()) {
        const std::uint32_t id = all_.add(key.word);
        all_.keys()[id].lines += key.lines;
        all_.keys()[id].bytes += key.bytes;
        all_keys[c].push_back(id);
      }
    }
    RankKeys();
    std::vector<std::uint64_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t c = 0; c < chunks; ++c) {
      const auto& keys = chunks_[c].keys->keys();
      for (std::size_t k = 0; k < keys.size(); ++k) {
        std::uint64_t& at = next[rank_[all_keys[c][k]]];
        chunks_[c].next.push_back(at);
        at += keys[k].lines;
      }
    }
    lines_in_order_.take(starts_.back(), workers);
  }

  // The second pass, on the thread of chunk `chunk`, whose first line
  // starts at `start`: each line's place where it goes.
  void place(std::size_t chunk, std::size_t start) {
    std::uint64_t* places = lines_in_order_.begin();
    std::vector<std::uint64_t>& next = chunks_[chunk].next;
    for (const Note& line : chunks_[chunk].notes) {
      std::size_t length = line & kLengthMask;
      if (length == kLengthMask) length = places_.length(Places::pack(start, Places::kLongLine));
      places[next[line >> kLengthBits]++] = Places::pack(start, length);
      start += length;
    }
    chunks_[chunk].notes = BigArray<Note>();
  }

  std::size_t records() const { return lines_in_order_.size(); }

  Status write(tools::WorkerPool& workers, OutputSink& sink) {
    DecideLastLineEnding();
    const std::uint64_t total = lines_.OutputSize();
    if (Status room = sink.prepare(total); !room.ok()) return room;
    const OutputParts parts = PlanParts(starts_, key_bytes_, workers.threads() * kPartsPerThread);
    WriteBehind writer(sink, workers.threads(), total);
    std::uint64_t* places = lines_in_order_.begin();
    workers.Run(parts.count(), [&](std::size_t part) {
      if (writer.failed()) return;
      for (std::size_t k = parts.first[part]; k < parts.first[part + 1]; ++k) SortRest(k);
      PartBuffer buffer(writer, parts.offset[part]);
      lines_.copy(places + starts_[parts.first[part]], places + starts_[parts.first[part + 1]], buffer, writer);
      buffer.flush();  // also after a failed write: the buffer goes back to the pool
    });
    return writer.finish();
  }

 private:
  bool LookUp(Chunk& own, const Pending& line) {
    if (given_up_.load(std::memory_order_relaxed)) return false;
    const std::uint32_t id = own.keys->add(line.record.word);
    if (id == Dictionary::kNone) {
      GiveUp();
      return false;
    }
    typename Dictionary::Key& key = own.keys->keys()[id];
    ++key.lines;
    key.bytes += line.length;
    own.notes.append() = note(id, line.length);
    return true;
  }

  // The keys in order: each one's rank, and where its lines start in the output's order.
  void RankKeys() {
    const auto& keys = all_.keys();
    std::vector<std::uint32_t> by_key(keys.size());
    for (std::size_t id = 0; id < keys.size(); ++id) by_key[id] = static_cast<std::uint32_t>(id);
    std::sort(by_key.begin(), by_key.end(), [&](std::uint32_t a, std::uint32_t b) {
      return std::lexicographical_compare(keys[a].word, keys[a].word + Words, keys[b].word, keys[b].word + Words);
    });
    rank_.resize(keys.size());
    ranked_.resize(keys.size());
    starts_.assign(1, 0);
    key_bytes_.clear();
    for (std::size_t r = 0; r < by_key.size(); ++r) {
      rank_[by_key[r]] = static_cast<std::uint32_t>(r);
      ranked_[r] = keys[by_key[r]];
      starts_.push_back(starts_.back() + ranked_[r].lines);
      key_bytes_.push_back(ranked_[r].bytes);
    }
  }

  // The record of a line of the key ranked `rank`.
  Rec record(std::size_t rank, std::uint64_t place) const {
    Rec rec;
    for (int w = 0; w < Words; ++w) rec.word[w] = ranked_[rank].word[w];
    rec.place = place;
    return rec;
  }

  // Lines whose keys' words are alike may still differ past them: those are
  // put in their order, input order among the equal.
  void SortRest(std::size_t rank) {
    std::uint64_t* begin = lines_in_order_.begin() + starts_[rank];
    std::uint64_t* end = lines_in_order_.begin() + starts_[rank + 1];
    if (end - begin < 2 || !order_.RestMayDiffer(record(rank, 0))) return;
    std::sort(begin, end, [&](std::uint64_t a, std::uint64_t b) { return order_(record(rank, a), record(rank, b)); });
  }

  // The greatest line is among those of the last key: the last of them, in
  // input order, unless they may differ past the words.
  void DecideLastLineEnding() {
    if (!lines_.LastLineLacksEnding()) return;
    const std::size_t last = ranked_.size() - 1;
    const std::uint64_t* begin = lines_in_order_.begin() + starts_[last];
    const std::uint64_t* end = lines_in_order_.begin() + starts_[last + 1];
    const std::uint64_t* greatest = end - 1;
    if (order_.RestMayDiffer(record(last, 0))) {
      greatest = std::max_element(
          begin, end, [&](std::uint64_t a, std::uint64_t b) { return order_(record(last, a), record(last, b)); });
    }
    lines_.decide(*greatest);
    if (lines_.extra().empty()) return;
    // The ending goes with the last line, in its key's part.
    const std::size_t from = lines_.LastStart();
    Rec line;
    order_.fill(line, Places::pack(from, places_.size() - from), {places_.data() + from, places_.size() - from});
    key_bytes_[rank_[all_.find(line.word)]] += lines_.extra().size();
  }

  const Places& places_;
  const Order& order_;
  OutputLines lines_;
  std::vector<Chunk> chunks_;
  std::atomic<bool> given_up_{false};
  Dictionary all_{~std::size_t{0}};               // the keys of all chunks
  std::vector<std::uint32_t> rank_;               // for each key of all_: its rank
  std::vector<typename Dictionary::Key> ranked_;  // the keys of all_ in order
  std::vector<std::uint64_t> starts_;         // where each ranked key's lines start in the output's order, and the end
  std::vector<std::uint64_t> key_bytes_;      // each ranked key's bytes
  FreshArray<std::uint64_t> lines_in_order_;  // the lines' places in the output's order
};

}  // namespace velt::sortf
