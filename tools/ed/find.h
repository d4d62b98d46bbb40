#pragma once
// Finding a text in the file without regard to case, from the cursor on and
// round from the top.  The letters compare through tools/common's case
// fold of the file's reading, the one place that knows how they fold.
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/text_encoding.h"
#include "text_buffer.h"

namespace velt::ed {

struct Found {
  Position at;  // the line, and the byte of it where the text starts
  bool wrapped = false;  // passed the end of the file and went on from the top
};

// The next place after `cursor` (a line and a byte of it) where `needle`
// starts: later in the cursor's line, in the lines below, then from the
// top down to the cursor itself.  Nothing when it stands nowhere.
std::optional<Found> FindNext(const TextBuffer& text, std::string_view needle, Position cursor,
                              tools::Encoding encoding);

}  // namespace velt::ed
