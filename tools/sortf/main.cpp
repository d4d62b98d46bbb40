// sortf: writes a file's lines in ascending order of a column key.
#include <cstdio>

#include "common/program_entry.h"
#include "line_sort.h"
#include "sortf_command.h"

namespace {

constexpr velt::tools::Program kSortf{"sortf", velt::sortf::kSortfUsage};

int run(const velt::tools::Arguments& args) {
  const auto result = velt::sortf::run_sortf(args, velt::sortf::available_cpus());
  std::FILE* stream = result.status == 0 ? stdout : stderr;
  std::fprintf(stream, "%s\n", result.message.c_str());
  return result.status;
}

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kSortf, argc, argv, run); }
