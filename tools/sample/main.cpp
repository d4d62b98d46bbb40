// sample: `sample N [SEED]` writes N master-file records to standard output.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/command_options.h"
#include "common/files/file_size_limit.h"
#include "common/files/write_all.h"
#include "sample_records.h"

namespace {

// Checks the operands, then streams generated records to standard output block by block. main
// hands Run to RunCommand together with this description. Run parses both numbers before anything
// is written, so a bad seed leaves no partial output, and a failed write ends in a message and
// exit status 1.
constexpr velt::CommandDescription kSample{
    .name = "sample",
    .usage = "N [SEED]",
    .about =
        "Writes N records of network users to standard output, one a line, the\n"
        "fields at the columns of VELT's master file.  The same SEED (1 when left\n"
        "out) gives the same records on every system.\n",
    .min_operands = 1,
    .max_operands = 2,
    .installed_name = "velt-sample",
};

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  // from_chars takes no leading blank or plus sign and reports a number too large for T. It stops
  // at the first character that does not fit, so "12x" is caught by comparing end with the end of
  // the text.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string NotANumber(std::string_view what, std::string_view word) {
  std::string complaint(what);
  complaint += " '";
  complaint += word;
  complaint += "' is not a number";
  return complaint;
}

int Run(const velt::CommandDescription& called, const std::vector<std::string>& args) {
  std::size_t count = 0;
  std::uint64_t seed = 1;
  // args[0] is read without a check of its own, which relies on min_operands being 1.
  if (!ParseNumber(args[0], count)) return velt::RefuseCommandLine(called, NotANumber("the count", args[0]));
  if (args.size() == 2 && !ParseNumber(args[1], seed)) {
    return velt::RefuseCommandLine(called, NotANumber("the seed", args[1]));
  }
  // Past the file-size limit a write fails as on a full disk, and says so.
  const velt::tools::FileSizeLimitFails sizeLimitFails;
  // Kept outside the callback because WriteRecords returns only a bool; the message below needs
  // the error of the failed write.
  velt::Status written;
  const bool whole = velt::sample::WriteRecords(count, seed, [&written](std::string_view block) {
    written = velt::tools::WriteAll(STDOUT_FILENO, block);
    return written.ok();
  });
  if (!whole) {
    std::fprintf(stderr, "%.*s: cannot write the records: %s\n", static_cast<int>(called.name.size()),
                 called.name.data(), std::strerror(written.err()));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return velt::RunCommand(kSample, argc, argv, Run); }
