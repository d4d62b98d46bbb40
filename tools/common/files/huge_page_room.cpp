#include "huge_page_room.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace velt::tools {

// A huge page needs an address that is a multiple of its size: map a huge
// page more and give back what lies before and after.
void* MapOnHugePage(std::size_t length) {
  void* p = ::mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  if (aligned > start) ::munmap(p, aligned - start);
  ::munmap(reinterpret_cast<void*>(aligned + length), start + kHugePageBytes - aligned);
  return reinterpret_cast<void*>(aligned);
}

}  // namespace velt::tools
