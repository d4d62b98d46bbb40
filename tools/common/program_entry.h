#pragma once
// The one way into every outside program: main() describes its program in
// a table (name, usage, what it does, its operands and options) and hands
// the words of its command line over; the usual options are answered as
// every VELT program answers them, and the operands go to the program's
// own run function.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/command_options.h"

namespace velt::tools {

using Program = CommandDescription;
using Arguments = std::vector<std::string>;

// Answers --help, --version and a wrong command line, or runs `body` on the
// operands with the program as called (velt-sortf or sortf); its value is
// the exit status.
int RunProgram(const Program& program, int argc, char** argv, const ProgramBody& body);

// A wrong use that the program itself finds in its operands ("the count
// 'ten' is not a number"): said on stderr after its name, with the line
// that points to --help; the exit status of a wrong use, 2.
int WrongUse(const Program& program, std::string_view complaint);

}  // namespace velt::tools
