#pragma once
// Finding a text in the file without regard to case, from the cursor on and
// round from the top.  The letters compare through tools/common's fold of
// code page 437, the one place that knows how they fold.
#include <cstddef>
#include <optional>
#include <string_view>

#include "text_buffer.h"

namespace velt::ed {

// The first place at or after `from` where `needle` stands in `text`,
// letters of either case alike, or npos.  An empty needle is never found.
// Bytes are PC text (code page 437): ASCII letters and the accented
// letters that have both cases fold.
std::size_t FindCaseBlind(std::string_view text, std::string_view needle, std::size_t from);

struct Found {
  Position at;
  bool wrapped = false;  // passed the end of the file and went on from the top
};

// The next place after `cursor` where `needle` starts: later in the
// cursor's line, in the lines below, then from the top down to the cursor
// itself.  Nothing when it stands nowhere.
std::optional<Found> FindNext(const TextBuffer& text, std::string_view needle, Position cursor);

}  // namespace velt::ed
