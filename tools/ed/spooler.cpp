/*
 * Finds a spooler, runs it on the file and boils the outcome down to a flag and one line of text.
 * Failing to find it, failing to run it and a failed exit each give a false flag.
 */
#include "spooler.h"

#include "common/programs/print_spooler.h"

namespace velt::ed {

namespace {

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

SpoolResult SystemSpooler::Print(const std::string& file, const std::string& title) {
  const auto spooler = tools::FindPrintSpooler(searchPath_);
  if (!spooler) return {false, "no print spooler (lp or lpr) is installed"};
  const Result<tools::SpoolerExit> ran =
      tools::RunPrintSpooler(*spooler, {.file = file, .title = title, .capture_output = true});
  if (!ran.ok()) return {false, ran.status().Text()};
  const tools::SpoolerExit& exit = ran.value();
  const std::string said = FirstLine(exit.output);
  // The spooler's own words come first, on success or failure; the wording below serves only when
  // its first line is blank.
  if (!said.empty()) return {exit.ok(), said};
  if (exit.ok()) return {true, spooler->name + " took the file"};
  return {false, spooler->name + " failed" + (exit.signal == 0 ? " with status " + std::to_string(exit.status) : "")};
}

}  // namespace velt::ed
