/*
 * Both writers share one loop that drops the written bytes from the front of the view until it is
 * empty, so empty input succeeds without a call.
 */
#include "common/files/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace velt::tools {

namespace {

// `put(bytes)` writes some of the bytes as write(2) does; it is called until
// all are written.
template <typename Put>
Status WriteWith(std::string_view bytes, Put put) {
  while (!bytes.empty()) {
    const ssize_t done = put(bytes);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return Status::FromErrno("write");
    // Going on after a zero would repeat the same call; it sets no errno, so the reason is given
    // here.
    if (done == 0) return Status::Failed("write", ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return {};
}

}  // namespace

Status WriteAll(int fd, std::string_view bytes) {
  return WriteWith(bytes, [fd](std::string_view rest) { return ::write(fd, rest.data(), rest.size()); });
}

Status WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  const std::size_t total = bytes.size();
  return WriteWith(bytes, [fd, offset, total](std::string_view rest) {
    // Ten bytes at offset 100 with four written leave six, so the next call writes at 104.
    const auto at = offset + static_cast<off_t>(total - rest.size());
    return ::pwrite(fd, rest.data(), rest.size(), at);
  });
}

}  // namespace velt::tools
