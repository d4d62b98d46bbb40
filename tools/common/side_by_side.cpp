/*
 * Picks a thread count from the CPUs this process may run on, between 1 and 8.
 */
#include "side_by_side.h"

#include <sched.h>

namespace velt::tools {

unsigned ThreadsForBigFiles() {
  constexpr int kMost = 8;
  cpu_set_t set;
  CPU_ZERO(&set);
  // hardware_concurrency may give 0, which the clamp raises to 1.
  const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                                : static_cast<int>(std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::clamp(cpus, 1, kMost));
}

}  // namespace velt::tools
