// Keys of 25 to 32 bytes: four words.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome SortWith<4, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
