// sortf: writes a file's lines in ascending order of a column key.
#include <cstdio>
#include <string>
#include <vector>

#include "line_sort.h"
#include "sortf_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto result = velt::sortf::run_sortf(args, velt::sortf::available_cpus());
  std::FILE* stream = result.status == 0 ? stdout : stderr;
  std::fprintf(stream, "%s\n", result.message.c_str());
  return result.status;
}
