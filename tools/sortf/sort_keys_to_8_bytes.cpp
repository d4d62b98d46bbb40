// Keys of up to 8 bytes: one word.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome SortWith<1, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
