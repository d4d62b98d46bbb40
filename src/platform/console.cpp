#include "platform/console.h"

namespace velt {

// The terminal layer is not built yet.
std::unique_ptr<Console> Console::Open(std::string& error) {
  error = "no terminal support in this build";
  return nullptr;
}

}  // namespace velt
