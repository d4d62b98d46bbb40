/*
 * Runs a program once per command line and judges each answer by exit status, stream and shape.
 * check_answers builds the argument list, has run_child run it and passes the result to
 * check_answer, which returns the first fault it finds or an empty string. A fault in one case
 * does not stop the later ones.
 */
#include "harness/command_line_cases.h"

#include <algorithm>

namespace velt::testing {

namespace {

// Quotes each word, so that empty words and blanks stay visible: the words "a b" and "" are shown
// as 'a b' ''.
std::string shown(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "'" : " '") + arg + "'";
  return text.empty() ? "(no words)" : text;
}

std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

std::string check_answer(const std::string& name, const CommandLineCase& expected, const ChildResult& result) {
  // A child ended by a signal has status -1, so it fails here for any real exit status, and the
  // text names the signal.
  if (result.status != expected.status) {
    return "status " + std::to_string(result.status) + " (signal " + std::to_string(result.signal) + "), not " +
           std::to_string(expected.status) + "; stderr: " + result.err;
  }
  const bool answered = expected.status == 0;
  const std::string& answer = answered ? result.out : result.err;
  const std::string& other = answered ? result.err : result.out;
  // rfind from position 0 tests for a prefix only; an empty `starts` accepts any answer.
  if (answer.rfind(expected.starts, 0) != 0) return "the answer starts otherwise: " + answer;
  if (!other.empty()) return std::string(answered ? "stderr" : "stdout") + " is not empty: " + other;
  if (answered) return !answer.empty() && answer.back() == '\n' ? "" : "the answer does not end its line";
  const std::string try_line = "Try '" + name + " --help'.\n";
  if (answer.rfind(name + ": ", 0) != 0) return "the complaint does not start with the program's name: " + answer;
  if (expected.status != 2) return line_count(answer) == 1 ? "" : "the complaint is not one line: " + answer;
  // With two newlines in all and one of them ending the --help line, the complaint itself is one
  // line, as in "prog: bad word" followed by "Try 'prog --help'.".
  if (line_count(answer) != 2 || !answer.ends_with(try_line)) {
    return "a wrong use is not the complaint and " + try_line + answer;
  }
  return "";
}

std::vector<std::string> check_answers(const std::string& binary, const std::string& name,
                                       const std::vector<CommandLineCase>& cases, const ChildOptions& options) {
  std::vector<std::string> faults;
  for (const CommandLineCase& one : cases) {
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), one.args.begin(), one.args.end());
    const std::string fault = check_answer(name, one, run_child(argv, options));
    if (!fault.empty()) faults.push_back(shown(one.args) + ": " + fault);
  }
  return faults;
}

}  // namespace velt::testing
