// sortf: writes a file's lines in ascending order of a column key.
#include <cstdio>

#include "base/command_options.h"
#include "common/workers/worker_pool.h"
#include "line_sort.h"
#include "sortf_command.h"

namespace {

// Passes the description and Run to RunCommand; Run has RunSortf do the sort and turns its result
// into one printed line and an exit status. The key and /C count as operands here, so three is
// INPUT, OUTPUT and the key, and four adds /C.
constexpr velt::CommandDescription kSortf{
    .name = "sortf",
    .usage = "INPUT OUTPUT /+first[,last] [/C]",
    .about =
        "Writes the lines of INPUT to OUTPUT in ascending order of the key: the\n"
        "columns first to last of each line (/+first: to the end of the line),\n"
        "counted from 1.  Letters compare without case unless /C is given; lines\n"
        "with equal keys keep their order.  OUTPUT is replaced whole or left as it\n"
        "was, and may be INPUT itself.  Ends with one line that says what was done.\n",
    .min_operands = 3,
    .max_operands = 4,
    .installed_name = "velt-sortf",
};

// Status 2 means a refused command line and takes its exit status from RefuseCommandLine; any
// other status is returned as it is, its message going to stdout only for 0.
int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  const auto result = velt::sortf::RunSortf(args, velt::tools::AvailableProcessors());
  if (result.status == 2) return velt::RefuseCommandLine(called, result.message);
  std::FILE* stream = result.status == 0 ? stdout : stderr;
  std::fprintf(stream, "%s\n", result.message.c_str());
  return result.status;
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kSortf, argc, argv, Run); }
