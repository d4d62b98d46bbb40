#pragma once
// A search of a big stretch of text on every processor, as the whole file
// scan is: the stretch cut into pieces of a MiB, taken in order by the
// threads as each gets free, each piece searched on its own (a match that
// starts in a piece may run on past it); of the matches the pieces found,
// the first one forwards, the last one backwards, as one thread going
// through the stretch would have found it.
#include <cstddef>
#include <functional>
#include <string_view>

#include "file_pattern.h"

namespace velt::list {

// After each piece [from, to) is searched, `searched(from, to)` is called
// from the thread that searched it, so that its pages can be let go; and
// at the end once for the whole stretch, from the calling thread.
using Searched = std::function<void(std::size_t, std::size_t)>;
// Asked before every 16th piece (16 MiB), until a match is found, from the
// thread that takes that piece, one such thread at a time: true stops the
// search.  So a search of less is never stopped.
using StopWanted = std::function<bool()>;

struct Found {
  std::size_t at = std::string_view::npos;  // where the match starts, or npos
  bool stopped = false;
};

// The first match that starts in [from, to) of `text`.
Found FindForwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from, std::size_t to,
                            const Searched& searched, const StopWanted& stop);

// The last match that starts in [from, to) of `text`.
Found FindBackwardSideBySide(std::string_view text, const FilePattern& pattern, std::size_t from, std::size_t to,
                             const Searched& searched, const StopWanted& stop);

}  // namespace velt::list
