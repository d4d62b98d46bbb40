#pragma once
#include <string_view>

namespace velt {

// Runs one command line through the command processor and returns when it
// has ended.  The result is not examined by VELT.  A command processor that
// cannot be started is fatal (CommandProcessorError).
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  virtual void Run(std::string_view line) = 0;
};

}  // namespace velt
