// sortf reads its input through a mapping: when another program cuts the
// file short meanwhile, a read of a page that is gone raises SIGBUS. While
// this guard lives, SIGBUS removes the temporary file, says what failed and
// ends sortf with status 1, instead of a bare crash that leaves the
// temporary file (as big as the output) behind. One guard at a time.
#pragma once

#include <signal.h>

#include <string>

namespace velt::sortf {

class BusErrorGuard {
 public:
  // `temp_path`: the file to remove; `message`: the line to write.
  BusErrorGuard(const std::string& temp_path, const std::string& message);
  BusErrorGuard(const BusErrorGuard&) = delete;
  BusErrorGuard& operator=(const BusErrorGuard&) = delete;
  ~BusErrorGuard();

 private:
  struct sigaction old_ {};
};

}  // namespace velt::sortf
