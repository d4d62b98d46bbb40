// The sorting engine, one for each width of key in 8-byte words (and one
// for keys that go on past four words). Each is built in a file of its
// own (sort_keys_to_*.cpp), so that no file takes long to compile;
// line_sort.cpp picks one.
#pragma once

#include <string_view>

#include "key_switch.h"
#include "line_sort.h"

namespace velt::sortf {

// What a sort is told, and finds, of the input's reading when its caller
// does not know it yet, so that the rule of tools/common costs no pass over
// the input of its own. A sort of PC text asked to find it (kUnknown)
// stops, writing nothing, when the input reads as UTF-8 (kUtf8) or may
// (kMaybeUtf8: a line beyond ASCII is valid UTF-8, and the rest was not
// read); else it sorts and says kPcText. A sort of UTF-8 asked to check a
// kMaybeUtf8 stops, writing nothing, when the input does not read so
// (kPcText); else it sorts and says kUtf8.
enum class Reading { Unknown, PcText, Utf8, MaybeUtf8 };

template <int Words, bool Tail>
SortOutcome SortWith(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink, Reading* reading);

extern template SortOutcome SortWith<1, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);
extern template SortOutcome SortWith<2, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);
extern template SortOutcome SortWith<3, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);
extern template SortOutcome SortWith<4, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);
extern template SortOutcome SortWith<4, true>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
