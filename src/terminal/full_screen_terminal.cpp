#include "terminal/full_screen_terminal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace velt {

namespace {

constexpr unsigned kLegacyMagic = 0432;   // numbers of 16 bits
constexpr unsigned kWideMagic = 01036;    // numbers of 32 bits
constexpr std::size_t kCursorAddress = 10;  // cup's place among the strings
constexpr std::size_t kMaxEntry = 1 << 16;  // a real entry has a few KiB
constexpr const char* kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo",
                                          "/usr/lib/terminfo"};

// A little-endian short; a negative one (absent, cancelled, or no count at
// all) reads as kNone.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
std::size_t Short(std::string_view bytes, std::size_t at) {
  const unsigned value = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  return value >= 0x8000 ? kNone : value;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadEntry(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  bytes.resize(kMaxEntry);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A name that can only be a file of the folder's letter folder.
bool IsPlainName(std::string_view term) {
  return !term.empty() && term != "." && term != ".." && term.find('/') == std::string_view::npos;
}

void AddSystemFolders(std::vector<std::string>& folders) {
  folders.insert(folders.end(), std::begin(kSystemFolders), std::end(kSystemFolders));
}

}  // namespace

CursorAddressing CursorAddressingIn(std::string_view entry) {
  constexpr std::size_t kHeader = 12;
  if (entry.size() < kHeader) return CursorAddressing::kUnknown;
  const std::size_t magic = Short(entry, 0);
  if (magic != kLegacyMagic && magic != kWideMagic) return CursorAddressing::kUnknown;
  const std::size_t names = Short(entry, 2), bools = Short(entry, 4), numbers = Short(entry, 6);
  const std::size_t strings = Short(entry, 8), table = Short(entry, 10);
  for (std::size_t count : {names, bools, numbers, strings, table}) {
    if (count == kNone) return CursorAddressing::kUnknown;
  }
  std::size_t offsets = kHeader + names + bools;
  offsets += offsets % 2;  // the numbers start on an even byte
  offsets += numbers * (magic == kLegacyMagic ? 2 : 4);
  if (offsets + 2 * strings + table > entry.size()) return CursorAddressing::kUnknown;
  if (strings <= kCursorAddress) return CursorAddressing::kNo;
  const std::size_t cup = Short(entry, offsets + 2 * kCursorAddress);
  if (cup == kNone) return CursorAddressing::kNo;
  return cup < table ? CursorAddressing::kYes : CursorAddressing::kUnknown;
}

std::vector<std::string> TerminfoFolders(const EnvLookup& env) {
  std::vector<std::string> folders;
  const auto value_of = [&](const char* name) -> std::string_view {
    const char* value = env(name);
    return value != nullptr ? value : "";
  };
  if (!value_of("TERMINFO").empty()) folders.emplace_back(value_of("TERMINFO"));
  if (!value_of("HOME").empty()) folders.push_back(std::string(value_of("HOME")) + "/.terminfo");
  std::string_view dirs = value_of("TERMINFO_DIRS");
  while (!dirs.empty()) {
    const std::size_t end = std::min(dirs.find(':'), dirs.size());
    if (end == 0) {
      AddSystemFolders(folders);
    } else {
      folders.emplace_back(dirs.substr(0, end));
    }
    dirs.remove_prefix(std::min(end + 1, dirs.size()));
  }
  AddSystemFolders(folders);
  return folders;
}

CursorAddressing LookUpCursorAddressing(std::string_view term, const std::vector<std::string>& folders) {
  if (!IsPlainName(term)) return CursorAddressing::kUnknown;
  const std::string name(term);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& folder : folders) {
    for (const std::string& path : {folder + "/" + term[0] + "/" + name, folder + "/" + hex + "/" + name}) {
      if (Exists(path)) return CursorAddressingIn(ReadEntry(path));
    }
  }
  return CursorAddressing::kUnknown;
}

Status CheckFullScreen(const EnvLookup& env) {
  const char* value = env("TERM");
  const std::string_view term = value != nullptr ? value : "";
  // dumb is refused even where no terminfo is installed.
  if (term != "dumb" && LookUpCursorAddressing(term, TerminfoFolders(env)) != CursorAddressing::kNo) return {};
  return Status::Failed("this terminal (TERM=" + std::string(term) + ") cannot show a full screen", 0);
}

}  // namespace velt
