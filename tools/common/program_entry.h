#pragma once
// The one way into every outside program: main() names its program and
// hands the words of its command line to the program's own run function.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velt::tools {

struct Program {
  std::string_view name;   // the first word of every complaint: "list: ..."
  std::string_view usage;  // the command line's form, after "usage: "
};

using Arguments = std::vector<std::string>;

// Runs `body` on the words after the program's name; its value is the exit status.
int RunProgram(const Program& program, int argc, char** argv, const std::function<int(const Arguments&)>& body);

// Says how the program is used, on stderr; the exit status of a wrong use.
int WrongUse(const Program& program);

}  // namespace velt::tools
