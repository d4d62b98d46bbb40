#pragma once
// Anonymous memory for hundreds of megabytes, starting on a huge page, so
// that the system can give huge pages to the parts advised to take them
// (madvise MADV_HUGEPAGE): a page fault for 2 MiB instead of 4 KiB.
#include <cstddef>

namespace velt::tools {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// `length` bytes, zero until written, to be let go with munmap; throws
// std::bad_alloc when there is no room.
void* MapOnHugePage(std::size_t length);

}  // namespace velt::tools
