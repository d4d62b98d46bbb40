#include "sortf_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <system_error>
#include <thread>

#include "base/terminal_safe.h"
#include "bus_error_guard.h"
#include "common/files/atomic_file.h"
#include "common/files/file_checks.h"
#include "common/files/reserve_room.h"
#include "common/files/signal_guard.h"
#include "common/files/write_all.h"
#include "input_file.h"
#include "key_switch.h"
#include "line_order.h"
#include "line_sort.h"

namespace velt::sortf {

namespace {

// The file that the output replaces lets its cached pages go while the
// lines are counted, before the output takes memory: memory just freed is
// the cheapest to take again, and the output is as big as that file. (On a
// virtual machine, memory left free for a while goes back to the host, and
// taking it again costs twice over: a sort of 2.4 GB on two cores took
// twice as long.) Its bytes stay on the disk until the rename; only a
// regular file is touched.
void LetGoOfCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

class FileSink : public OutputSink {
 public:
  // `replaced`: the file the output replaces, whose cache is let go of
  // meanwhile; empty for none.
  FileSink(int fd, const std::string& replaced) : fd_(fd) {
    if (replaced.empty()) return;
    try {
      letting_go_ = std::jthread([replaced] { LetGoOfCache(replaced); });
    } catch (const std::system_error&) {
      LetGoOfCache(replaced);  // no thread to spare: then here
    }
  }

  // The whole output's room, before anything is written.
  Status prepare(std::uint64_t total) override {
    if (letting_go_.joinable()) letting_go_.join();
    return tools::ReserveRoom(fd_, total, "");
  }

  Status WriteAt(std::uint64_t offset, const char* bytes, std::size_t count) override {
    return tools::WriteAllAt(fd_, {bytes, count}, static_cast<off_t>(offset));
  }

 private:
  int fd_;
  std::jthread letting_go_;
};

// Every message is shown as it will stand on the terminal: the names in it
// may hold any byte, and their controls become '?'.
CommandResult Said(int status, const std::string& text) { return {status, TerminalSafe(text)}; }

CommandResult Failed(const std::string& what) { return Said(1, "sortf: " + what); }

Result<KeySpec> ParseKey(const std::vector<std::string>& args) {
  auto key = ParseKeySwitch(args[2]);
  if (!key) return Status::Failed("bad switch " + args[2] + ": use /+first,last or /+first, columns from 1", 0);
  if (args.size() == 4) {
    if (args[3] != "/C" && args[3] != "/c") {
      return Status::Failed("bad switch " + args[3] + ": the only other switch is /C", 0);
    }
    key->fold = false;
  }
  return *key;
}

}  // namespace

CommandResult SortInto(InputFile& input, const std::string& in_path, const std::string& out_path, const KeySpec& key,
                       unsigned cpus) {
  const tools::SignalGuard guard;
  tools::AtomicFile output;
  // A new output is no more open than the records it is made of.
  if (const Status opened = output.Open(out_path, {.new_mode = input.mode()}); !opened.ok())
    return Failed(opened.Text());
  // The input stays mapped: its cache is kept when it is replaced.
  const bool replaces_input = tools::SameFile(in_path, out_path);
  FileSink sink(output.fd(), replaces_input ? std::string() : output.target());
  const auto bytes = input.bytes();
  SortOutcome outcome;
  {
    const CommandResult cut =
        Failed(in_path + " was cut short while it was sorted; " + out_path + " is left as it was");
    const BusErrorGuard cut_short(output.TempPath(), cut.message);
    outcome = SortLinesInItsReading(bytes, key, ChooseThreads(bytes.size(), cpus), sink);
  }
  if (!outcome.written.ok()) return Failed(Status::Failed("cannot write " + out_path, outcome.written.err()).Text());
  if (guard.EndingSignalPending()) {
    output.Abandon();
    return Failed("interrupted; " + out_path + " is left as it was");
  }
  // Unmapping a big input takes a while, a page at a time, and so may the
  // rename, which frees the blocks of the file it replaces: the two side
  // by side. The input is not read again.
  std::jthread letting_go;
  try {
    letting_go = std::jthread([&input] { input.close(); });
  } catch (const std::system_error&) {
    input.close();  // no thread to spare: then here
  }
  // Flushed to the disk before the rename, and the folder after it: else a
  // power cut soon after may leave the output empty, or, when the input
  // is replaced, lose the only copy.
  const Status committed = output.Commit(tools::Sync::Yes);
  if (!committed.ok()) return Failed(committed.Text());
  return Said(0, std::to_string(outcome.records) + (outcome.records == 1 ? " record" : " records") + " sorted on " +
                     DescribeColumns(key) + " into " + out_path);
}

CommandResult RunSortf(const std::vector<std::string>& args, unsigned cpus) {
  // The program's table lets only these counts through; a caller of its own may not.
  if (args.size() < 3 || args.size() > 4) return {2, "the words are INPUT OUTPUT /+first[,last] [/C]"};
  const Result<KeySpec> key = ParseKey(args);
  if (!key.ok()) return {2, key.status().Text()};
  // Replacing by rename would go round the user's protection of the file.
  if (tools::WriteProtected(args[1])) return Failed(args[1] + " is read-only; it is left as it was");
  // Out of memory or of threads, the output is abandoned on the way here,
  // and the temporary file with it.
  try {
    InputFile input;
    if (const Status opened = input.open(args[0]); !opened.ok()) {
      return Failed(opened.Text() + "; " + args[1] + " is left as it was");
    }
    if (input.bytes().size() >= Places::kMaxBytes) {
      return Failed(args[0] + " is too big to sort (1 TiB at most); " + args[1] + " is left as it was");
    }
    return SortInto(input, args[0], args[1], key.value(), cpus);
  } catch (const std::bad_alloc&) {
    return Failed("not enough memory to sort " + args[0] + "; " + args[1] + " is left as it was");
  } catch (const std::system_error& error) {
    return Failed("cannot sort " + args[0] + ": " + error.code().message() + "; " + args[1] + " is left as it was");
  }
}

}  // namespace velt::sortf
