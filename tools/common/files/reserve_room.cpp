/*
 * Asks for disk room only when the file is shorter than `size`.
 */
#include "common/files/reserve_room.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace velt::tools {

Status ReserveRoom(int fd, std::uint64_t size, const std::string& what) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || size <= static_cast<std::uint64_t>(info.st_size)) return {};
  // Mode 0 also lengthens the file to `size`, the new bytes reading as zeros.
  if (::fallocate(fd, 0, 0, static_cast<off_t>(size)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS) return {};
  return Status::FromErrno(what);
}

}  // namespace velt::tools
