#pragma once
// A write past the file-size limit raises SIGXFSZ, whose default ends the
// program with its temporary file left behind and the work lost.  While a
// FileSizeLimitFails lives the signal is ignored, so that such a write fails
// with EFBIG as on a full disk; afterwards the programs a tool starts find
// the disposition it had before.
#include <signal.h>

namespace velt::tools {

class FileSizeLimitFails {
 public:
  FileSizeLimitFails();
  FileSizeLimitFails(const FileSizeLimitFails&) = delete;
  FileSizeLimitFails& operator=(const FileSizeLimitFails&) = delete;
  ~FileSizeLimitFails();

 private:
  struct sigaction old_ {};
  bool ignored_ = false;
};

}  // namespace velt::tools
