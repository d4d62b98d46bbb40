// A program's answers to the forms of its command line, checked the same
// way for every program: the exit status, the stream the answer is on (the
// other stays empty), how it starts, and its shape: a complaint is one line
// naming the program, a wrong use adds the line that points to --help.
#pragma once

#include <string>
#include <vector>

#include "harness/child_process.h"

namespace velt::test {

struct CommandLineCase {
  std::vector<std::string> args;  // the words after the program's name
  int status;
  std::string starts;  // the start of stdout when status is 0, of stderr otherwise
};

// What is wrong with `result` as `name`'s answer to `expected`; empty when
// nothing is.
std::string CheckAnswer(const std::string& name, const CommandLineCase& expected, const ChildResult& result);

// CheckAnswer for each case, `binary` run without a terminal; the words of
// a failing case lead its text.
std::vector<std::string> CheckAnswers(const std::string& binary, const std::string& name,
                                      const std::vector<CommandLineCase>& cases, const ChildOptions& options = {});

// The program at `binary`, called through links named `name` and
// `installed_name`, answers by the name it was called by: --help,
// --version (the project's `version`, the copyright and the licence) and
// their cut forms, and a wrong use.  A link by a name it does not know
// (velt-foo) is refused with 2, naming both.  What is wrong, a line a fault.
std::vector<std::string> CheckNames(const std::string& binary, const std::string& name,
                                    const std::string& installed_name, const std::string& version);

}  // namespace velt::test
