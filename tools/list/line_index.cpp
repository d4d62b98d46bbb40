#include "line_index.h"

#include <string.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/text/line_ending.h"

namespace velt::list {

namespace {

// The line feeds in p[0, n): a loop the compiler turns into vector
// compares, as fast as memory, however short the lines.
std::size_t CountFeeds(const char* p, std::size_t n) {
  constexpr std::size_t kLanes = 32;
  // Each pass over 32 bytes adds at most 1 to a lane, so after 255 passes a lane holds at most
  // 255, the most its byte can, and is then added to the total.
  constexpr std::size_t kRun = 255 * kLanes;  // no lane can overflow
  std::size_t total = 0;
  while (n > 0) {
    const std::size_t m = std::min(n, kRun);
    std::uint8_t lanes[kLanes] = {};
    std::size_t i = 0;
    for (; i + kLanes <= m; i += kLanes)
      for (std::size_t k = 0; k < kLanes; ++k) lanes[k] = static_cast<std::uint8_t>(lanes[k] + (p[i + k] == '\n'));
    for (const std::uint8_t lane : lanes) total += lane;
    for (; i < m; ++i) total += p[i] == '\n';
    p += m;
    n -= m;
  }
  return total;
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text), feedsBefore_{0} {}

std::size_t LineIndex::Next(std::size_t start) const {
  const void* feed = std::memchr(text_.data() + start, '\n', text_.size() - start);
  if (feed == nullptr) return npos;
  const auto next = static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data()) + 1;
  // A feed at the very end starts no further line: "a\n" has one line, not two.
  return next < text_.size() ? next : npos;
}

std::size_t LineIndex::StartOf(std::size_t offset) const {
  // Only bytes before `offset` are searched: in "ab\ncd" offsets 3 and 4 both give 3, while 2, the
  // feed itself, still belongs to the line at 0.
  const void* feed = offset == 0 ? nullptr : ::memrchr(text_.data(), '\n', offset);
  return feed == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data()) + 1;
}

// `start` must be above 0. start - 1 is the feed that ends the line before, and StartOf leaves it
// out of its search.
std::size_t LineIndex::Previous(std::size_t start) const { return StartOf(start - 1); }

std::size_t LineIndex::LastStart() const { return text_.empty() ? npos : StartOf(text_.size() - 1); }

std::string_view LineIndex::Line(std::size_t start) const {
  const std::size_t next = Next(start);
  const std::size_t end = next == npos ? text_.size() : next;
  return tools::WithoutLineEnding(text_.substr(start, end - start));
}

std::optional<std::size_t> LineIndex::Number(std::size_t start) const {
  // Numbers count from 0, and a start just at counted_ can already be answered, since only the
  // bytes before it matter.
  if (start > counted_) return std::nullopt;
  const std::size_t block = start / kBlockBytes;
  return feedsBefore_[block] + CountFeeds(text_.data() + block * kBlockBytes, start - block * kBlockBytes);
}

// Line `number` starts after the line feed of that count: in the block
// whose count before it is short of the number, found by a look at the
// numbers kept and a walk over that block's line feeds.
std::optional<std::size_t> LineIndex::StartOfLine(std::size_t number) const {
  if (number == 0) return text_.empty() ? npos : 0;
  const auto after = std::upper_bound(feedsBefore_.begin(), feedsBefore_.end(), number - 1);
  const auto block = static_cast<std::size_t>(after - feedsBefore_.begin()) - 1;
  std::size_t at = block * kBlockBytes;
  const std::size_t end = std::min(counted_, at + kBlockBytes);
  for (std::size_t feeds = feedsBefore_[block]; at < end; ++at) {
    const void* feed = std::memchr(text_.data() + at, '\n', end - at);
    if (feed == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data());
    if (++feeds == number) return at + 1 < text_.size() ? at + 1 : npos;
  }
  if (Complete()) return npos;
  return std::nullopt;
}

std::optional<std::size_t> LineIndex::Count() const {
  if (!Complete()) return std::nullopt;
  const bool open = !text_.empty() && text_.back() != '\n';  // a last line without an ending
  return feedsBefore_.back() +
         CountFeeds(text_.data() + (feedsBefore_.size() - 1) * kBlockBytes,
                    text_.size() - (feedsBefore_.size() - 1) * kBlockBytes) +
         (open ? 1 : 0);
}

std::pair<std::size_t, std::size_t> LineIndex::CountFurther(std::size_t upTo) {
  const std::size_t from = counted_;
  if (upTo <= from) return {from, from};
  // Rounded up to whole blocks, so counted_ stays on a block edge until the text ends, and each
  // count pushed below belongs to the next block.
  const std::size_t blocks = (std::min(upTo - from, kStretchBytes) + kBlockBytes - 1) / kBlockBytes;
  const std::size_t to = std::min(text_.size(), from + blocks * kBlockBytes);
  // Only whole blocks get a number of their own; the last, short one is
  // counted when a number in it is asked for.
  for (std::size_t block = from; block + kBlockBytes <= to; block += kBlockBytes)
    feedsBefore_.push_back(feedsBefore_.back() + CountFeeds(text_.data() + block, kBlockBytes));
  counted_ = to;
  return {from, to};
}

// A short last block was counted only because the text ended there.
void LineIndex::Grow(std::string_view text) {
  text_ = text;
  counted_ = std::min(counted_, (feedsBefore_.size() - 1) * kBlockBytes);
}

}  // namespace velt::list
