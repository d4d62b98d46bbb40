#include "common/program_entry.h"

#include <cstdio>

namespace velt::tools {

int RunProgram(const Program&, int argc, char** argv, const std::function<int(const Arguments&)>& body) {
  return body(Arguments(argv + 1, argv + argc));
}

int WrongUse(const Program& program) {
  std::fprintf(stderr, "usage: %.*s\n", static_cast<int>(program.usage.size()), program.usage.data());
  return 2;
}

}  // namespace velt::tools
