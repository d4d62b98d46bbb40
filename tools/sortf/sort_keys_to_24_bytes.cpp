// Keys of 17 to 24 bytes: three words.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome SortWith<3, false>(std::string_view, const KeySpec&, unsigned, OutputSink&, Reading*);

}  // namespace velt::sortf
