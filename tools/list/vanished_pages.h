#pragma once
// When another program cuts a file short while list has it mapped, the
// pages past the new end leave the mapping and reading them raises SIGBUS,
// which would end list.  A watched mapping has such pages replaced by zero
// pages instead, and is marked, so that its owner maps the file anew before
// its bytes are shown.  Faults outside the watched mappings go to the
// handler that was there before.
#include <cstddef>

namespace velt::list {

// Watches the mapping [data, data + size); the slot to give back, or -1
// when every slot is taken.
int WatchMapping(const void* data, std::size_t size);
// Before the mapping is unmapped.
void UnwatchMapping(int slot);
// True once pages of the slot's mapping have been replaced by zeros.
bool PagesVanished(int slot);

}  // namespace velt::list
