#pragma once
#include "menu/entry.h"

namespace velt {

// Runs one entry point and returns the next.
Entry Step(Velt& v, Entry entry);
// Runs entry points from `start` until the program ends.
void RunVelt(Velt& v, Entry start = Entry::BuildMainScreen);

}  // namespace velt
