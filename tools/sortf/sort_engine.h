// The sorting engine, one for each width of key in 8-byte words (and one
// for keys that go on past four words). Each is built in a file of its
// own (sort_keys_to_*.cpp), so that no file takes long to compile;
// line_sort.cpp picks one.
#pragma once

#include <string_view>

#include "key_switch.h"
#include "line_sort.h"

namespace velt::sortf {

// With `reads_as_utf8`, a sort of PC text also finds, as it indexes the
// lines, whether the input reads as UTF-8 by the one rule of tools/common;
// when it does, the sort stops there, writes nothing, and says so in
// *reads_as_utf8.  So the rule costs no pass over the input of its own.
template <int Words, bool Tail>
SortOutcome sort_with(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink,
                      bool* reads_as_utf8);

extern template SortOutcome sort_with<1, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, bool*);
extern template SortOutcome sort_with<2, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, bool*);
extern template SortOutcome sort_with<3, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, bool*);
extern template SortOutcome sort_with<4, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, bool*);
extern template SortOutcome sort_with<4, true>(std::string_view, const KeySpec&, unsigned, OutputSink&, bool*);

}  // namespace velt::sortf
