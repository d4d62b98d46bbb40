#pragma once
// Writing a whole buffer, however many calls it takes.  A write that is cut
// short by a signal goes on; one that writes nothing fails as a full disk.
#include <sys/types.h>

#include <string_view>

#include "base/status.h"

namespace velt::tools {

// Writes all of `bytes` at the file's position.
Status WriteAll(int fd, std::string_view bytes);

// Writes all of `bytes` at `offset`, leaving the file's position alone.
Status WriteAllAt(int fd, std::string_view bytes, off_t offset);

}  // namespace velt::tools
