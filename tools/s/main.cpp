// s: sorts the folder for the DIR that follows. This system keeps no order
// of entries of its own and DIR lists them by name, so there is nothing to do.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/command_options.h"

namespace {

constexpr velt::CommandDescription kS{
    .name = "s",
    .usage = "",
    .about =
        "Sorts the folder for the DIR that follows.  DIR lists the files in name\n"
        "order already, since a Unix folder keeps no order of its own, so s says so\n"
        "and succeeds.\n",
    .installed_name = "velt-s",
};

int Run(const velt::CommandDescription& called, const std::vector<std::string>&) {
  std::puts("S: nothing to sort; DIR lists the files in name order.");
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(called.name.size()),
               called.name.data(), std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kS, argc, argv, Run); }
