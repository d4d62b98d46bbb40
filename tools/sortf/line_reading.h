// The input's reading by the one rule of tools/common (valid UTF-8 as a
// whole, with a byte beyond ASCII), found line by line as the lines are
// counted: a line feed is never part of a character, so the input is
// valid UTF-8 when each of its lines is.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/text/text_encoding.h"

namespace velt::sortf {

// Whether a line has a byte beyond ASCII, eight bytes at a time.
inline bool BeyondAscii(std::string_view line) {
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

// Whether a line that has a byte beyond ASCII is valid UTF-8: from its
// first such byte on.
inline bool ValidUtf8(std::string_view line) {
  std::size_t at = 0;
  while (static_cast<unsigned char>(line[at]) < 0x80) ++at;
  return tools::ScanText(line.substr(at)).utf8;
}

// Shared by the threads that count the lines. A sort of PC text finding
// the reading stops at the first line beyond ASCII that is valid UTF-8, as
// the input then may read so, unless a line that is not came first; a sort
// of UTF-8 on that guess stops at the first line that is not.
class LineReading {
 public:
  enum class Look { Not, Find, Check };

  explicit LineReading(Look look) : look_(look) {}

  // False when the sort is to stop at `line`.
  bool look(std::string_view line) {
    if (look_ == Look::Not || !BeyondAscii(line)) return true;
    if (look_ == Look::Find && not_utf8_.load(std::memory_order_relaxed)) return true;
    const bool valid = ValidUtf8(line);
    if (!valid) not_utf8_.store(true, std::memory_order_relaxed);
    if (valid == (look_ == Look::Check)) return true;
    stopped_.store(true, std::memory_order_relaxed);
    return false;
  }

  // Whether a line stopped the sort: it may read as UTF-8 (finding) or
  // does not (checking).
  bool stopped() const { return stopped_.load(std::memory_order_relaxed); }
  // Whether a line was found that is not valid UTF-8.
  bool NotUtf8() const { return not_utf8_.load(std::memory_order_relaxed); }

 private:
  Look look_;
  std::atomic<bool> not_utf8_{false};
  std::atomic<bool> stopped_{false};
};

}  // namespace velt::sortf
