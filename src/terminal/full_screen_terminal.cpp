/*
 * Finds the compiled terminfo entry for TERM and reads two facts from its bytes: whether it has
 * cursor addressing, and how many colours it gives. CheckTerminal builds the folder list, takes
 * the first matching file and passes its bytes to both readers. Each reader goes through LayoutOf,
 * which checks the header's counts against the entry's size before anything past the header is
 * read. Bytes that make no sense count as unknown, and unknown does not refuse the terminal.
 */
#include "terminal/full_screen_terminal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace velt {

namespace {

constexpr unsigned kLegacyMagic = 0432;     // numbers of 16 bits
constexpr unsigned kWideMagic = 01036;      // numbers of 32 bits
constexpr std::size_t kMaxColours = 13;     // max_colors' place among the numbers
constexpr std::size_t kCursorAddress = 10;  // cup's place among the strings
constexpr std::size_t kMaxEntry = 1 << 16;  // a real entry has a few KiB
constexpr int kFewestColours = 8;
constexpr const char* kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"};

// A little-endian short; a negative one (absent, cancelled, or no count at
// all) reads as kNone.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// The caller must make sure that at + 1 lies inside `bytes`. Bytes 1A 01 give 0x011A, which is
// 0432, the legacy magic.
std::size_t Short(std::string_view bytes, std::size_t at) {
  const unsigned value = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  return value >= 0x8000 ? kNone : value;
}

// Where an entry's parts lie, from its header.
struct Layout {
  bool wide = false;  // numbers of 32 bits
  std::size_t numbersAt = 0;
  std::size_t numbers = 0;
  std::size_t offsetsAt = 0;  // of the strings
  std::size_t strings = 0;
  std::size_t table = 0;  // the strings' bytes, after their offsets
};

// Succeeds only when the header, names, flags, numbers, string offsets and string table all fit in
// the entry, so callers may index any number or offset below the counts.
std::optional<Layout> LayoutOf(std::string_view entry) {
  constexpr std::size_t kHeader = 12;
  if (entry.size() < kHeader) return std::nullopt;
  const std::size_t magic = Short(entry, 0);
  if (magic != kLegacyMagic && magic != kWideMagic) return std::nullopt;
  const std::size_t names = Short(entry, 2), bools = Short(entry, 4), numbers = Short(entry, 6);
  const std::size_t strings = Short(entry, 8), table = Short(entry, 10);
  // Each count is now at most 0x7FFF, so the sums below cannot overflow.
  for (std::size_t count : {names, bools, numbers, strings, table}) {
    if (count == kNone) return std::nullopt;
  }
  Layout layout{.wide = magic == kWideMagic, .numbers = numbers, .strings = strings, .table = table};
  // Names of 11 bytes and 20 flags end at 43, so the numbers start at 44; with 15 legacy numbers
  // the string offsets start at 74.
  layout.numbersAt = kHeader + names + bools;
  layout.numbersAt += layout.numbersAt % 2;  // the numbers start on an even byte
  layout.offsetsAt = layout.numbersAt + numbers * (layout.wide ? 4 : 2);
  if (layout.offsetsAt + 2 * strings + table > entry.size()) return std::nullopt;
  return layout;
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
  // Cut to what was read; a file that cannot be opened gives an empty string, which LayoutOf
  // rejects.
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
  const std::optional<Layout> layout = LayoutOf(entry);
  if (!layout) return CursorAddressing::Unknown;
  // An entry may stop its string offsets early; whatever lies past the end is absent.
  if (layout->strings <= kCursorAddress) return CursorAddressing::No;
  const std::size_t cup = Short(entry, layout->offsetsAt + 2 * kCursorAddress);
  if (cup == kNone) return CursorAddressing::No;
  // An offset outside the string table means a damaged entry, not a terminal without the
  // capability.
  return cup < layout->table ? CursorAddressing::Yes : CursorAddressing::Unknown;
}

std::optional<int> ColoursIn(std::string_view entry) {
  const std::optional<Layout> layout = LayoutOf(entry);
  if (!layout) return std::nullopt;
  if (layout->numbers <= kMaxColours) return 0;
  const std::size_t at = layout->numbersAt + kMaxColours * (layout->wide ? 4 : 2);
  if (!layout->wide) {
    const std::size_t colours = Short(entry, at);
    return colours == kNone ? 0 : static_cast<int>(colours);
  }
  std::uint32_t value = 0;
  // Widened to 32 unsigned bits before the shift, so a high top byte does not run into a sign bit.
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(entry[at + i])} << (8 * i);
  // A set top bit is a negative number, absent or cancelled, and counts as no colours.
  return value >= 0x80000000u ? 0 : static_cast<int>(value);
}

std::vector<std::string> TerminfoFolders(const EnvLookup& env) {
  std::vector<std::string> folders;
  // Makes an unset variable look like an empty one, so both are skipped alike.
  const auto value_of = [&](const char* name) -> std::string_view {
    const char* value = env(name);
    return value != nullptr ? value : "";
  };
  if (!value_of("TERMINFO").empty()) folders.emplace_back(value_of("TERMINFO"));
  if (!value_of("HOME").empty()) folders.push_back(std::string(value_of("HOME")) + "/.terminfo");
  std::string_view dirs = value_of("TERMINFO_DIRS");
  while (!dirs.empty()) {
    // The last part has no colon: find gives npos, and min turns that into the rest of the string.
    // "a::b" yields a, the system's folders, then b.
    const std::size_t end = std::min(dirs.find(':'), dirs.size());
    if (end == 0) {
      AddSystemFolders(folders);
    } else {
      folders.emplace_back(dirs.substr(0, end));
    }
    // Steps over the colon too, but never past the end, which remove_prefix does not allow.
    dirs.remove_prefix(std::min(end + 1, dirs.size()));
  }
  AddSystemFolders(folders);
  return folders;
}

std::optional<std::string> FindTerminfoEntry(std::string_view term, const std::vector<std::string>& folders) {
  if (!IsPlainName(term)) return std::nullopt;
  const std::string name(term);
  // Two hex digits and the terminating zero.
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& folder : folders) {
    // For xterm this tries x/xterm, then 78/xterm, before going on to the next folder.
    for (const std::string& path : {folder + "/" + term[0] + "/" + name, folder + "/" + hex + "/" + name}) {
      if (Exists(path)) return ReadEntry(path);
    }
  }
  return std::nullopt;
}

CursorAddressing LookUpCursorAddressing(std::string_view term, const std::vector<std::string>& folders) {
  const std::optional<std::string> entry = FindTerminfoEntry(term, folders);
  return entry ? CursorAddressingIn(*entry) : CursorAddressing::Unknown;
}

TerminalCheck CheckTerminal(const EnvLookup& env) {
  const char* value = env("TERM");
  const std::string_view term = value != nullptr ? value : "";
  const std::optional<std::string> entry = FindTerminfoEntry(term, TerminfoFolders(env));
  TerminalCheck check;
  // dumb is refused even where no terminfo is installed.
  if (term == "dumb" || (entry && CursorAddressingIn(*entry) == CursorAddressing::No))
    check.fullScreen = Status::Failed("this terminal (TERM=" + std::string(term) + ") cannot show a full screen", 0);
  // Without an entry colourless stays false; an entry that LayoutOf rejects leaves it false as
  // well.
  if (entry) {
    const std::optional<int> colours = ColoursIn(*entry);
    check.colourless = colours && *colours < kFewestColours;
  }
  return check;
}

Status CheckFullScreen(const EnvLookup& env) { return CheckTerminal(env).fullScreen; }

}  // namespace velt
