// libFuzzer target for what a vcmd command line runs.  The bytes are the
// words of vcmd's own command line, cut at NUL as argv cuts them; the line
// they make, and the bytes taken whole as a line, must split into words of
// no blank and plan exactly one thing: nothing for a blank line, a built-in
// with the words after it, or the program the first word names, found in
// vcmd's folder or on PATH as a table of the files made here says, with
// the other words handed on unchanged.  Never another file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "command_plan.h"

namespace {

namespace fs = std::filesystem;
using velt::vcmd::BuiltinCall;
using velt::vcmd::CommandPlan;
using velt::vcmd::EmptyLine;
using velt::vcmd::NoSuchProgram;
using velt::vcmd::ProgramCall;

void Check(bool ok) {
  if (!ok) std::abort();
}

// The folders searched, in order, and the files each holds: true for a
// program that may be run, false for a file that may not.
struct Scratch {
  std::string root;
  std::string own = "own";
  std::string path = "first::last";  // the empty folder is the current one
  std::vector<std::string> searched = {"own", "first", ".", "last"};
  std::map<std::string, std::map<std::string, bool>> files = {
      {"own", {{"sortf", true}, {"list", true}, {"ed", true}, {"notes", false}}},
      {"first", {{"sortf", true}, {"tool", true}, {"plain", false}, {"x", true}}},
      {".", {{"here", true}, {"notes", true}}},
      {"last", {{"plain", true}, {"late", true}}},
  };
  std::set<std::string> folders = {"own/sub", "first/tool.d", "last/sortf"};

  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vcmd-fuzz-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr);
    root = pattern;
    Check(::chdir(root.c_str()) == 0);
    for (const auto& [folder, names] : files) {
      fs::create_directories(folder);
      for (const auto& [name, runnable] : names) {
        const std::string file = folder + "/" + name;
        std::fclose(std::fopen(file.c_str(), "w"));
        Check(::chmod(file.c_str(), runnable ? 0755 : 0644) == 0);
      }
    }
    for (const std::string& folder : folders) fs::create_directories(folder);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> ReferenceWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return words;
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    words.emplace_back(line.substr(at, end - at));
    at = end;
  }
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

std::string ReferenceName(const std::string& word) {
  const std::string lower = Lower(word);
  if (lower.size() > 4 && (lower.ends_with(".com") || lower.ends_with(".exe")))
    return lower.substr(0, lower.size() - 4);
  return lower;
}

bool IsBuiltin(const std::string& word) {
  const std::string lower = Lower(word);
  return lower == "copy" || lower == "dir" || lower == "print";
}

// The folder whose program `name` is run, from the table; empty for none.
std::string ReferenceFolder(const Scratch& scratch, const std::string& name) {
  for (const std::string& folder : scratch.searched) {
    const auto& names = scratch.files.at(folder);
    const auto file = names.find(name);
    if (file != names.end() && file->second) return folder;
  }
  return {};
}

void CheckPlan(std::string_view line) {
  const Scratch& scratch = TheScratch();
  const std::vector<std::string> words = ReferenceWords(line);
  Check(velt::vcmd::SplitWords(line) == words);
  const CommandPlan plan = velt::vcmd::PlanLine(line, scratch.own, scratch.path);
  if (words.empty()) return Check(std::holds_alternative<EmptyLine>(plan));
  if (IsBuiltin(words[0])) {
    const auto* call = std::get_if<BuiltinCall>(&plan);
    return Check(call != nullptr && call->args == std::vector<std::string>(words.begin() + 1, words.end()));
  }
  const std::string name = ReferenceName(words[0]);
  const auto* call = std::get_if<ProgramCall>(&plan);
  if (call != nullptr) {
    Check(call->argv.size() == words.size() && call->argv[0] == name);
    Check(std::equal(words.begin() + 1, words.end(), call->argv.begin() + 1));
  }
  if (name.find('/') != std::string::npos) {
    // A path names its own file, which must be a program.
    struct stat info {};
    const bool runnable = name.find('\0') == std::string::npos && ::stat(name.c_str(), &info) == 0 &&
                          S_ISREG(info.st_mode) && (info.st_mode & 0111) != 0;
    return Check(runnable ? call != nullptr && call->path == name : call == nullptr);
  }
  const std::string folder = ReferenceFolder(scratch, name);
  if (folder.empty()) return Check(std::holds_alternative<NoSuchProgram>(plan));
  Check(call != nullptr && call->path == folder + "/" + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  for (std::size_t at = 0; at <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\0', at), bytes.size());
    args.emplace_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  const auto line = velt::vcmd::LineFromArguments(args);
  const bool is_switch = args[0] == "/C" || args[0] == "/c" || args[0] == "-c";
  Check(line.has_value() == is_switch);
  if (line) {
    std::string joined;
    for (std::size_t i = 1; i < args.size(); ++i) joined += (i > 1 ? " " : "") + args[i];
    Check(*line == joined);
    CheckPlan(*line);
  }
  CheckPlan(bytes);  // a line as run_line may be handed it, NUL bytes and all
  return 0;
}
