#pragma once
// The names of the atomic file's temporary files: ".NAME.PID@HOST.xxxxxx".
// The writer's process id and host name tell a later run whether the file
// is still being written or was left by a writer that was killed; the name
// fits the folder's limit however long NAME is, since NAME is cut to fit.
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velt::tools {

// The letters after the last dot: what keeps two names of one writer apart.
inline constexpr std::size_t kUniqueLetters = 6;

// This machine's name as it stands in a temporary name: only letters,
// digits, '-' and '.', at most 64 bytes; "localhost" when it has none.
std::string HostForNames();

// The temporary name for the target named `target` (no folder), at most
// `nameMax` bytes; `unique` is kUniqueLetters letters.
std::string TemporaryName(std::string_view target, pid_t pid, std::string_view host, std::string_view unique,
                          std::size_t nameMax);

// The writer of `entry` when it is byte for byte a name that TemporaryName
// makes for `target` on `host` within `nameMax`; nothing for any other
// name, however alike: another target's, a cut that TemporaryName would
// not make, an id written with leading zeros.
std::optional<pid_t> WriterOn(std::string_view entry, std::string_view target, std::string_view host,
                              std::size_t nameMax);

}  // namespace velt::tools
