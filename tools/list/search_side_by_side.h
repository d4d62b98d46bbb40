#pragma once
// A search of a big stretch of text on several threads, as the whole file
// scan is: the stretch cut into pieces, each searched on its own (a match
// that starts in a piece may run on past it), and of the matches the
// pieces found, the first one forwards, the last one backwards, as one
// thread going through the stretch would have found it.
#include <cstddef>
#include <functional>
#include <string_view>

#include "file_pattern.h"

namespace velt::list {

// After each piece [from, to) is searched, `searched(from, to)` is called
// from the thread that searched it, so that its pages can be let go.
using Searched = std::function<void(std::size_t, std::size_t)>;

// The first match that starts in [from, to) of `text`, or npos.
std::size_t FindForwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from,
                                  std::size_t to, const Searched& searched);

// The last match that starts in [from, to) of `text`, or npos.
std::size_t FindBackwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from,
                                   std::size_t to, const Searched& searched);

}  // namespace velt::list
