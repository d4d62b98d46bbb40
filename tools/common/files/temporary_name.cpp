#include "common/files/temporary_name.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace velt::tools {

namespace {

constexpr std::size_t kMaxHost = 64;

bool IsHostByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsUniqueLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string HostForNames() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  std::string host(name);
  host.resize(std::min(host.size(), kMaxHost));
  std::replace_if(
      host.begin(), host.end(), [](char c) { return !IsHostByte(c); }, '-');
  return host;
}

std::string TemporaryName(std::string_view target, pid_t pid, std::string_view host, std::string_view unique,
                          std::size_t nameMax) {
  // Appended piece by piece: GCC 12 at -O3 takes a string inserted behind
  // a leading "." for an overlapping copy, an error where warnings are.
  std::string writer = ".";
  writer += std::to_string(pid);
  writer += '@';
  writer += host;
  writer += '.';
  writer += unique;
  const std::size_t room = nameMax > writer.size() + 1 ? nameMax - writer.size() - 1 : 1;
  std::string name = ".";
  name += target.substr(0, room);
  name += writer;
  return name;
}

// Read from the end, where the parts have a fixed form: the host is known
// and the id is digits after a dot.  The name made again from the parts
// read must then be the entry itself.
std::optional<pid_t> WriterOn(std::string_view entry, std::string_view target, std::string_view host,
                              std::size_t nameMax) {
  if (entry.size() < kUniqueLetters) return std::nullopt;
  const std::string_view unique = entry.substr(entry.size() - kUniqueLetters);
  if (!std::all_of(unique.begin(), unique.end(), IsUniqueLetter)) return std::nullopt;
  std::string_view rest = entry.substr(0, entry.size() - kUniqueLetters);
  std::string tail = "@";
  tail += host;
  tail += '.';
  if (!rest.ends_with(tail)) return std::nullopt;
  rest.remove_suffix(tail.size());
  const std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view digits = rest.substr(dot + 1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || pid <= 0) return std::nullopt;
  if (TemporaryName(target, pid, host, unique, nameMax) != entry) return std::nullopt;
  return pid;
}

}  // namespace velt::tools
