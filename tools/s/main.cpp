// s: sorts the folder for the DIR that follows. This system keeps no order
// of entries of its own and DIR lists them by name, so there is nothing to do.
#include <cstdio>

#include "common/program_entry.h"

namespace {

constexpr velt::tools::Program kS{"s", "s"};

int run(const velt::tools::Arguments&) {
  std::puts("S: nothing to sort; DIR lists the files in name order.");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kS, argc, argv, run); }
