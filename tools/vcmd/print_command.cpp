/*
 * Queues files with the spooler found on PATH, or names that spooler when called without files.
 * RunPrint looks the spooler up once and passes each file to PrintOne, which checks it before
 * RunSpooler starts anything. One file's failure does not stop the rest, but it makes the final
 * status 1.
 */
#include "print_command.h"

#include <cerrno>
#include <optional>

#include "base/terminal_safe.h"
#include "common/files/file_checks.h"
#include "common/programs/print_spooler.h"
#include "dos_names.h"

namespace velt::vcmd {

namespace {

using tools::PrintSpooler;

std::string PrinterOf(const PrintSpooler& spooler, const PrintSetting& setting) {
  // LPDEST counts for lp alone: with LPDEST=a and PRINTER=b, lp gives "printer a" and any other
  // spooler "printer b".
  if (spooler.name == "lp" && !setting.lpdest.empty()) return "printer " + setting.lpdest;
  if (!setting.printer.empty()) return "printer " + setting.printer;
  return "the system's default printer";
}

// The spooler's own output goes to the terminal; its input is empty.
Status RunSpooler(const PrintSpooler& spooler, const std::string& file) {
  const Result<tools::SpoolerExit> ran = tools::RunPrintSpooler(spooler, {.file = file});
  if (!ran.ok()) return ran.status();
  const tools::SpoolerExit& exit = ran.value();
  if (exit.ok()) return {};
  if (exit.signal != 0) return Status::Failed(spooler.name + " was ended by signal " + std::to_string(exit.signal), 0);
  return Status::Failed(spooler.name + " failed with status " + std::to_string(exit.status), 0);
}

// Queues one file.
Status PrintOne(const std::string& named, const std::optional<PrintSpooler>& spooler, std::ostream& out) {
  const std::string what = "cannot print " + named;
  const auto refused = [&what](const std::string& why) { return Status::Failed(what + ": " + why, 0); };
  const std::string file = FindExisting(named);
  if (file.empty()) return refused("File not found");
  // The spooler reads the file itself; PRINT makes sure first that it can.
  if (const Result<tools::RegularFile> readable = tools::OpenRegularFile(file, what); !readable.ok()) {
    const int err = readable.status().err();
    // Error number 0 and EISDIR both become "not a file"; any other error keeps its own status.
    return err == 0 || err == EISDIR ? refused("not a file") : readable.status();
  }
  // Tested after the file, so a missing file is reported as such even when there is no spooler.
  if (!spooler) return refused("no print spooler (lp or lpr) is installed");
  // Puts the lines about earlier files on the terminal before the spooler writes there itself.
  out.flush();
  if (const Status queued = RunSpooler(*spooler, file); !queued.ok()) return refused(queued.Text());
  out << TerminalSafe(file) << " is queued for printing (" << spooler->name << ")\n";
  return {};
}

}  // namespace

int RunPrint(const std::vector<std::string>& args, const PrintSetting& setting, std::ostream& out, std::ostream& err,
             KeyPause& pause) {
  const auto spooler = tools::FindPrintSpooler(setting.path);
  if (args.empty()) {
    if (!spooler) {
      err << "PRINT: no print spooler (lp or lpr) is installed\n";
      return 1;
    }
    out << "PRINT uses " << TerminalSafe(spooler->path) << ", " << TerminalSafe(PrinterOf(*spooler, setting)) << "\n";
    return 0;
  }
  bool failed = false;
  for (const auto& file : args) {
    if (const Status printed = PrintOne(file, spooler, out); !printed.ok()) {
      err << "PRINT: " << TerminalSafe(printed.Text()) << "\n";
      failed = true;
    }
  }
  if (!failed) return 0;
  err.flush();
  // One pause serves all the failures, and `err` is flushed before it so that the messages are
  // visible while it waits.
  pause.wait(out);
  return 1;
}

}  // namespace velt::vcmd
