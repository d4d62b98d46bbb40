/*
 * Runs a program with given command lines and turns what is wrong with its answers into text, so
 * an empty result means success. CheckNames links the binary under three names, sends a table of
 * cases through CheckAnswers for the two it should answer to, and checks the third itself.
 * CheckAnswers runs one child per case and hands the result to CheckAnswer, which judges the
 * status, then the streams, then the shape, and stops at the first fault.
 */
#include "harness/command_line_cases.h"

#include <unistd.h>

#include <algorithm>

#include "harness/temp_folder.h"

namespace velt::test {

namespace {

// Quotes each word, so that an empty or spaced one stays visible: {"a b", ""} becomes 'a b' ''.
std::string Shown(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "'" : " '") + arg + "'";
  return text.empty() ? "(no words)" : text;
}

// Counts newlines, so a last line without one is left out: "a\nb" gives 1.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

std::string CheckAnswer(const std::string& name, const CommandLineCase& expected, const ChildResult& result) {
  if (result.status != expected.status) {
    return "status " + std::to_string(result.status) + " (signal " + std::to_string(result.signal) + "), not " +
           std::to_string(expected.status) + "; stderr: " + result.err;
  }
  const bool answered = expected.status == 0;
  const std::string& answer = answered ? result.out : result.err;
  const std::string& other = answered ? result.err : result.out;
  // rfind from position 0 can match only at the start, which makes this a prefix test; an empty
  // `starts` accepts any answer.
  if (answer.rfind(expected.starts, 0) != 0) return "the answer starts otherwise: " + answer;
  if (!other.empty()) return std::string(answered ? "stderr" : "stdout") + " is not empty: " + other;
  if (answered) return !answer.empty() && answer.back() == '\n' ? "" : "the answer does not end its line";
  const std::string try_line = "Try '" + name + " --help'.\n";
  if (answer.rfind(name + ": ", 0) != 0) return "the complaint does not start with the program's name: " + answer;
  if (expected.status != 2) return LineCount(answer) == 1 ? "" : "the complaint is not one line: " + answer;
  // try_line holds one of the two newlines, which leaves one for the complaint before it.
  if (LineCount(answer) != 2 || !answer.ends_with(try_line)) {
    return "a wrong use is not the complaint and " + try_line + answer;
  }
  return "";
}

std::vector<std::string> CheckAnswers(const std::string& binary, const std::string& name,
                                      const std::vector<CommandLineCase>& cases, const ChildOptions& options) {
  std::vector<std::string> faults;
  for (const CommandLineCase& one : cases) {
    // The path leads argv, so a caller chooses the name the program is called by through the link
    // it passes as `binary`.
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), one.args.begin(), one.args.end());
    const std::string fault = CheckAnswer(name, one, RunChild(argv, options));
    if (!fault.empty()) faults.push_back(Shown(one.args) + ": " + fault);
  }
  return faults;
}

std::vector<std::string> CheckNames(const std::string& binary, const std::string& name,
                                    const std::string& installed_name, const std::string& version) {
  const velt::test::TempFolder links;
  std::vector<std::string> faults;
  for (const std::string& link : {name, installed_name, std::string("velt-foo")}) {
    // Gives up at once, because the checks below run the program through these links.
    if (::symlink(binary.c_str(), links.Path(link).c_str()) != 0) return {"cannot link " + link + " to " + binary};
  }
  for (const std::string& called : {name, installed_name}) {
    const std::string usage = "Usage: " + called;
    const std::string version_lines =
        called + " (VELT) " + version + "\nCopyright (C) 2026 VELT developers\nLicense MIT: ";
    // The last case expects status 2, so CheckAnswer also wants the "Try" line with `called` in
    // it.
    const std::vector<CommandLineCase> cases = {
        // clang-format off
        {{"--help"}, 0, usage}, {{"--he"}, 0, usage}, {{"-h"}, 0, usage},
        {{"--version"}, 0, version_lines}, {{"--vers"}, 0, version_lines},
        // clang-format on
        {{"--bogus"}, 2, called + ": unknown option '--bogus'\n"},
    };
    for (const std::string& fault : CheckAnswers(links.Path(called), called, cases)) {
      faults.push_back(called + " " + fault);
    }
  }
  // Checked by hand rather than as a case: the refusal is a single line, and CheckAnswer would
  // demand a "Try" line after it for status 2.
  const ChildResult unknown = RunChild({links.Path("velt-foo"), "--help"});
  const std::string refused =
      "velt-foo: not a name of this program; it answers to " + name + " and " + installed_name + "\n";
  if (unknown.status != 2 || unknown.err != refused || !unknown.out.empty()) {
    faults.push_back("velt-foo --help: status " + std::to_string(unknown.status) + ", stderr '" + unknown.err +
                     "', stdout '" + unknown.out + "', not 2 and " + refused);
  }
  return faults;
}

}  // namespace velt::test
