// Keys of up to 16 bytes.
#include "sort_engine_impl.h"

namespace velt::sortf {

template SortOutcome sort_with<1, false>(std::string_view, const KeySpec&, unsigned, OutputSink&);
template SortOutcome sort_with<2, false>(std::string_view, const KeySpec&, unsigned, OutputSink&);

}  // namespace velt::sortf
