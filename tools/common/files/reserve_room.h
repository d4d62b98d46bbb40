#pragma once
// Room on the disk reserved before a byte is written, so that a full disk
// or the file-size limit fails while the file is still as it was.
#include <cstdint>
#include <string>

#include "base/status.h"

namespace velt::tools {

// Room for the first `size` bytes of the file open as `fd`; a file that
// long already needs none.  A file system that cannot reserve room, or a
// file whose size cannot be read, is no failure: then the writes tell.  The failure is `what` with the system's
// reason.
Status ReserveRoom(int fd, std::uint64_t size, const std::string& what);

}  // namespace velt::tools
