#include "sortf_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "atomic_file.h"
#include "bus_error_guard.h"
#include "file_checks.h"
#include "input_file.h"
#include "key_switch.h"
#include "line_order.h"
#include "line_sort.h"
#include "signal_guard.h"

namespace velt::sortf {

namespace {

constexpr const char* kUsage =
    "usage: sortf INPUT OUTPUT /+first,last [/C]  (or /+first: to the end of the line; "
    "/C: upper and lower case differ)";

class FileSink : public OutputSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}

  // Reserving the whole output first makes a full disk or the file size
  // limit fail before anything is written.
  bool prepare(std::uint64_t total) override {
    if (total == 0) return true;
    if (::fallocate(fd_, 0, 0, static_cast<off_t>(total)) == 0) return true;
    if (errno == EOPNOTSUPP || errno == ENOSYS) return true;  // then the writes tell
    error_ = errno;
    return false;
  }

  bool write_at(std::uint64_t offset, const char* bytes, std::size_t count) override {
    while (count > 0) {
      const ssize_t done = ::pwrite(fd_, bytes, count, static_cast<off_t>(offset));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) {
        error_ = done < 0 ? errno : EIO;
        return false;
      }
      bytes += done;
      count -= static_cast<std::size_t>(done);
      offset += static_cast<std::uint64_t>(done);
    }
    return true;
  }

  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

CommandResult failed(const std::string& what) { return {1, "sortf: " + what}; }

std::optional<KeySpec> parse_key(const std::vector<std::string>& args, std::string& error) {
  auto key = parse_key_switch(args[2]);
  if (!key) {
    error = "bad switch " + args[2] + ": use /+first,last or /+first, columns from 1";
    return std::nullopt;
  }
  if (args.size() == 4) {
    if (args[3] != "/C" && args[3] != "/c") {
      error = "bad switch " + args[3] + ": the only other switch is /C";
      return std::nullopt;
    }
    key->fold = false;
  }
  return key;
}

}  // namespace

CommandResult sort_into(const InputFile& input, const std::string& in_path, const std::string& out_path,
                        const KeySpec& key, unsigned cpus) {
  tools::SignalGuard guard;
  const bool replaces_input = same_file(in_path, out_path);
  tools::AtomicFile output;
  std::string error;
  if (!output.open(out_path, 0666, error)) return failed(error);
  FileSink sink(output.fd());
  const auto bytes = input.bytes();
  SortOutcome outcome;
  {
    const BusErrorGuard cut_short(output.temp_path(), "sortf: " + in_path + " was cut short while it was sorted; " +
                                                          out_path + " is left as it was");
    outcome = sort_lines(bytes, key, choose_threads(bytes.size(), cpus), sink);
  }
  if (!outcome.written) return failed(tools::errno_text("cannot write " + out_path, sink.error()));
  if (guard.ending_signal_pending()) {
    output.abandon();
    return failed("interrupted; " + out_path + " is left as it was");
  }
  // Flushed to the disk when the input is replaced: then it is the only copy.
  if (!output.commit(replaces_input, error)) return failed(error);
  return {0, std::to_string(outcome.records) + (outcome.records == 1 ? " record" : " records") +
                 " sorted on " + describe_columns(key) + " into " + out_path};
}

CommandResult run_sortf(const std::vector<std::string>& args, unsigned cpus) {
  if (args.size() < 3 || args.size() > 4) return {2, kUsage};
  std::string error;
  const auto key = parse_key(args, error);
  if (!key) return {2, "sortf: " + error + "\n" + kUsage};
  // Replacing by rename would go round the user's protection of the file.
  if (tools::write_protected(args[1])) return failed(args[1] + " is read-only; it is left as it was");
  InputFile input;
  if (!input.open(args[0], error)) return failed(error + "; " + args[1] + " is left as it was");
  if (input.bytes().size() >= Places::kMaxBytes) {
    return failed(args[0] + " is too big to sort (1 TiB at most); " + args[1] + " is left as it was");
  }
  return sort_into(input, args[0], args[1], *key, cpus);
}

}  // namespace velt::sortf
