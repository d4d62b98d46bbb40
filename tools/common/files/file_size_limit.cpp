/*
 * Ignores SIGXFSZ from construction to destruction; the old disposition is put back only if
 * replacing it succeeded.
 */
#include "common/files/file_size_limit.h"

namespace velt::tools {

FileSizeLimitFails::FileSizeLimitFails() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ignored_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
}

FileSizeLimitFails::~FileSizeLimitFails() {
  if (ignored_) ::sigaction(SIGXFSZ, &old_, nullptr);
}

}  // namespace velt::tools
