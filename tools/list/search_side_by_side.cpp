#include "search_side_by_side.h"

#include <algorithm>
#include <atomic>

#include "common/workers/worker_pool.h"

namespace velt::list {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
// A piece takes a thread a few hundred microseconds: enough to be worth
// handing out, small enough that the threads finish together.
constexpr std::size_t kPiece = std::size_t{1} << 20;

struct Piece {
  std::size_t from, to;
};

Piece PieceOf(std::size_t from, std::size_t to, std::size_t k) {
  return {from + k * kPiece, std::min(to, from + (k + 1) * kPiece)};
}

std::size_t Pieces(std::size_t from, std::size_t to) { return to > from ? (to - from + kPiece - 1) / kPiece : 0; }

// The text a match starting before `end` can take.
std::string_view Through(std::string_view text, const FilePattern& pattern, std::size_t end) {
  return text.substr(0, std::min(text.size(), end - 1 + pattern.MaxLength()));
}

}  // namespace

// A piece past a match already found is not searched.
std::size_t FindForwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from,
                                  std::size_t to, const Searched& searched) {
  std::atomic<std::size_t> first{kNone};
  tools::SideBySide(Pieces(from, to), tools::AvailableProcessors(), [&](std::size_t k) {
    const Piece piece = PieceOf(from, to, k);
    if (first.load() < piece.from) return;
    const std::size_t at = pattern.Next(Through(text, pattern, piece.to), piece.from);
    searched(piece.from, piece.to);
    for (std::size_t seen = first.load(); at < seen && !first.compare_exchange_weak(seen, at);) {
    }
  });
  return first.load() < to ? first.load() : kNone;
}

std::size_t FindBackwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from,
                                   std::size_t to, const Searched& searched) {
  const std::size_t pieces = Pieces(from, to);
  std::atomic<std::size_t> last{kNone};
  tools::SideBySide(pieces, tools::AvailableProcessors(), [&](std::size_t k) {
    const Piece piece = PieceOf(from, to, pieces - 1 - k);  // from the end down
    if (const std::size_t seen = last.load(); seen != kNone && seen >= piece.to) return;
    const std::size_t at = pattern.Previous(Through(text, pattern, piece.to), piece.from, piece.to);
    searched(piece.from, piece.to);
    if (at == kNone) return;
    for (std::size_t seen = last.load(); (seen == kNone || at > seen) && !last.compare_exchange_weak(seen, at);) {
    }
  });
  return last.load();
}

}  // namespace velt::list
