#include "search_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "common/workers/worker_pool.h"

namespace velt::list {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
// A piece takes a thread a few hundred microseconds: enough to be worth
// handing out, small enough that the threads finish together.
constexpr std::size_t kPiece = std::size_t{1} << 20;
// Before every this many pieces, whether to stop: a few milliseconds' work.
constexpr std::size_t kLookEvery = 16;

struct Piece {
  std::size_t from, to;
};

// The pieces of [from, to), numbered from the start, or from the end when
// `backward`.
class Pieces {
 public:
  Pieces(std::size_t from, std::size_t to, bool backward)
      : from_(from), to_(to), count_(to > from ? (to - from + kPiece - 1) / kPiece : 0), backward_(backward) {}
  std::size_t count() const { return count_; }
  Piece operator[](std::size_t k) const {
    if (backward_) k = count_ - 1 - k;
    return {from_ + k * kPiece, std::min(to_, from_ + (k + 1) * kPiece)};
  }

 private:
  std::size_t from_, to_, count_;
  bool backward_;
};

// The text a match starting before `end` can take.
std::string_view Through(std::string_view text, const FilePattern& pattern, std::size_t end) {
  return text.substr(0, std::min(text.size(), end - 1 + pattern.MaxLength()));
}

// Each piece in order on every processor, `search` giving its match or
// npos; `better(a, b)` whether match a is to be had before b.  A piece
// past the best match found so far is not searched.
template <class Search, class Better>
Found SearchPieces(const Pieces& pieces, const Searched& searched, const StopWanted& stop, Search&& search,
                   Better&& better) {
  std::mutex looking;
  std::atomic<std::size_t> best{kNone};
  std::atomic<bool> stopped{false};
  tools::SideBySide(pieces.count(), tools::AvailableProcessors(), [&](std::size_t k) {
    if (k > 0 && k % kLookEvery == 0 && best.load() == kNone) {
      const std::lock_guard<std::mutex> lock(looking);
      if (!stopped && stop()) stopped = true;
    }
    if (stopped) return;
    const Piece piece = pieces[k];
    const std::size_t seen = best.load();
    if (seen != kNone && !better(piece.from, seen) && !better(piece.to - 1, seen)) return;
    const std::size_t at = search(piece);
    searched(piece.from, piece.to);
    if (at == kNone) return;
    for (std::size_t was = best.load(); (was == kNone || better(at, was)) && !best.compare_exchange_weak(was, at);) {
    }
  });
  // Pages a thread's reads mapped past its piece, into one searched before.
  if (pieces.count() > 0) {
    const Piece first = pieces[0], last = pieces[pieces.count() - 1];
    searched(std::min(first.from, last.from), std::max(first.to, last.to));
  }
  if (stopped) return {kNone, true};
  return {best.load(), false};
}

}  // namespace

Found FindForwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from, std::size_t to,
                            const Searched& searched, const StopWanted& stop) {
  Found found = SearchPieces(
      Pieces(from, to, false), searched, stop,
      [&](Piece piece) { return pattern.Next(Through(text, pattern, piece.to), piece.from); },
      [](std::size_t a, std::size_t b) { return a < b; });
  if (found.at != kNone && found.at >= to) found.at = kNone;  // it starts past the stretch
  return found;
}

Found FindBackwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from, std::size_t to,
                             const Searched& searched, const StopWanted& stop) {
  return SearchPieces(
      Pieces(from, to, true), searched, stop,
      [&](Piece piece) { return pattern.Previous(Through(text, pattern, piece.to), piece.from, piece.to); },
      [](std::size_t a, std::size_t b) { return a > b; });
}

}  // namespace velt::list
