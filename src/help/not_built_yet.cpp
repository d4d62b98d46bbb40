#include "help/help_facility.h"

namespace velt {

// Not built yet: back to the bar.
Entry HelpFacility(Velt&) { return Entry::MainBarLoop; }

}  // namespace velt
