#pragma once
// The system's print spooler, lp or else lpr, as PRINT and the editor hand
// it a file: found on the search path, run without a shell on one file with
// its input empty, and waited for.
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

namespace velt::tools {

struct PrintSpooler {
  std::string name;  // "lp" or "lpr"
  std::string path;
};

// lp, else lpr, on the folders of `search_path` (PATH's form).
std::optional<PrintSpooler> FindPrintSpooler(std::string_view search_path);

struct SpoolJob {
  std::string file{};
  std::string title{};          // names the job (lp -t, lpr -J); none when empty
  bool capture_output = false;  // what the spooler says comes back instead of reaching the terminal,
                                // and it runs without one, so that it cannot read the keyboard
};

struct SpoolerExit {
  int status = 0;      // its exit status, when it ended by itself
  int signal = 0;      // the signal that ended it, else 0
  std::string output;  // what it wrote, when captured (the first 64 KiB)
  bool ok() const { return signal == 0 && status == 0; }
};

// Runs the spooler on the job's file and waits for it to end.  A file whose
// name starts with '-' is handed on as "./-name", so that it cannot read as
// an option.  Fails when the spooler cannot be started or waited for.
Result<SpoolerExit> RunPrintSpooler(const PrintSpooler& spooler, const SpoolJob& job);

}  // namespace velt::tools
