// Keys of 9 to 16 bytes: two words.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome SortWith<2, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
