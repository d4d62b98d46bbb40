/*
 * Lists a folder in the manner of DOS, with sizes, times and totals. RunDir splits its one
 * argument into a folder and a pattern, MatchingEntries collects and sorts what matches, and
 * ListEntries prints it. The heading goes out before the search, so it also appears when nothing
 * matches and the status is 1.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "base/ascii_case.h"
#include "base/terminal_safe.h"
#include "builtins.h"
#include "common/dos/dos_pattern.h"
#include "common/files/path_parts.h"

namespace velt::vcmd {

namespace {

struct Entry {
  std::string name;
  bool folder = false;
  off_t size = 0;
  time_t modified = 0;
};

// "1,234,567".
std::string WithSeparators(unsigned long long value) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // 1234567 gets one at i = 1 (six left) and at i = 4 (three left). The test on i keeps 123456
    // from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Stamp(time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d  %H:%M", &local);
  return text;
}

std::vector<Entry> MatchingEntries(const std::string& folder, const std::string& pattern) {
  std::vector<Entry> entries;
  for (std::string& name : tools::MatchingNames(folder, pattern, tools::NameCase::Blind)) {
    struct stat info {};
    const std::string path = folder + "/" + name;
    // A link whose target is gone fails stat but passes lstat, so it is listed with the link's own
    // size and time. A name that fails both, such as one deleted since the match, is left out.
    if (::stat(path.c_str(), &info) != 0 && ::lstat(path.c_str(), &info) != 0) continue;
    entries.push_back({std::move(name), S_ISDIR(info.st_mode), info.st_size, info.st_mtime});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const std::string ua = AsciiUpper(a.name), ub = AsciiUpper(b.name);
    // Names that differ only in case fall back to byte order, so their order does not depend on
    // how the folder was read.
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return entries;
}

std::string ShownFolder(const std::string& folder) {
  char resolved[PATH_MAX];
  // The name as given is shown when realpath cannot resolve it.
  return ::realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
}

void ListEntries(const std::vector<Entry>& entries, std::ostream& out) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(TerminalSafe(e.name));
  std::size_t width = 12;
  // The name column is 12 to 40 wide. A longer name is printed whole and pushes its own size and
  // time to the right.
  for (const auto& name : names) width = std::max(width, std::min<std::size_t>(name.size(), 40));
  unsigned long long files = 0, folders = 0, bytes = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const std::string& name = names[i];
    const std::string size = e.folder ? "<DIR>" : WithSeparators(static_cast<unsigned long long>(e.size));
    char line[128];
    std::snprintf(line, sizeof line, " %14s  %s", size.c_str(), Stamp(e.modified).c_str());
    out << name << std::string(width > name.size() ? width - name.size() : 0, ' ') << line << "\n";
    if (e.folder) {
      ++folders;
    } else {
      ++files;
      bytes += static_cast<unsigned long long>(e.size);
    }
  }
  char total[128];
  std::snprintf(total, sizeof total, "%9llu file(s) %14s bytes\n", files, WithSeparators(bytes).c_str());
  out << total;
  if (folders > 0) {
    std::snprintf(total, sizeof total, "%9llu dir(s)\n", folders);
    out << total;
  }
}

}  // namespace

int RunDir(const Words& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1) {
    err << "Too many parameters - " << TerminalSafe(args[1]) << "\n";
    return 1;
  }
  std::string folder = ".";
  std::string pattern = args.empty() ? "*" : args[0];
  struct stat info {};
  if (::stat(pattern.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    // The argument moves into `folder` and leaves "*" behind as the pattern, so naming a folder
    // lists its contents.
    folder = std::exchange(pattern, std::string(1, '*'));
  } else if (pattern.find('/') != std::string::npos) {
    folder = tools::FolderOf(pattern);
    pattern = tools::NameOf(pattern);
  }
  if (pattern == "*.*") pattern = "*";  // DOS's "everything"
  out << " Directory of " << TerminalSafe(ShownFolder(folder)) << "\n\n";
  const std::vector<Entry> entries = MatchingEntries(folder, pattern);
  if (entries.empty()) {
    err << "File Not Found\n";
    return 1;
  }
  ListEntries(entries, out);
  return 0;
}

}  // namespace velt::vcmd
