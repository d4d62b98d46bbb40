#include "shell/display_edit.h"

namespace velt {

// Not built yet: back to the bar.
Entry DisplayCommand(Velt&) { return Entry::MainBarLoop; }
Entry EditCommand(Velt&) { return Entry::MainBarLoop; }

}  // namespace velt
