// Keys past 32 bytes or to the end of the line: the rest compared from the lines.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome SortWith<4, true>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
