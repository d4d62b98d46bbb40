// One run of a program that replaces a file, watched from outside: when its
// temporary file (the first new name the folder's events tell of)
// appears, when the program has written the file's size (as the system
// counts its writes), when the temporary file goes, and, when asked, a
// SIGKILL at a moment of the write.  A program on a terminal (ed) is first led through
// a dialogue: text awaited on its screen, then keys typed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velt::crash {

using Nanos = std::chrono::nanoseconds;

struct Writer {
  std::vector<std::string> argv;  // run in `folder`
  std::string folder;
  std::vector<std::pair<std::string, std::string>> dialogue;  // on a pty when not empty
  std::uint64_t size = 0;                                     // what it writes into its temporary file
};

// When to kill: once the temporary file is there and the writer has
// written `written` bytes, `after` later.  The bytes are counted from the
// program's start, or from just before the last keys of its dialogue.
struct Moment {
  std::uint64_t written = 0;
  Nanos after{};
};

struct WriterRun {
  std::string temp;  // the temporary file's name, once seen
  bool temp_seen = false;
  bool all_written = false;  // the writer's size written
  bool temp_gone = false;    // renamed or removed while it was watched
  Nanos appeared{};          // each since the start of the watch
  Nanos finished_writing{};
  Nanos gone{};
  bool killed = false;
  std::uint64_t written = 0;  // at the kill, or at the end
  int status = -1;            // the exit status when it ended by itself
  std::string failure;        // what did not happen as it should
};

// The names in `folder`, hidden ones too.
std::set<std::string> EntriesOf(const std::string& folder);

// Runs the writer to its end, or kills it at `kill_at`.
WriterRun RunWriter(const Writer& writer, std::optional<Moment> kill_at);

}  // namespace velt::crash
