#pragma once
// Printing: a file is handed to the system's print spooler, lp or else lpr,
// as the command processor's PRINT does.  The spooler's answer comes back
// as one line for the status line, so nothing it says spoils the screen.
#include <string>

namespace velt::ed {

struct SpoolResult {
  bool ok = false;
  std::string message;  // the spooler's first line, or why it could not run
};

class Spooler {
 public:
  virtual ~Spooler() = default;
  // `title` names the job, since the file may be a temporary copy.
  virtual SpoolResult Print(const std::string& file, const std::string& title) = 0;
};

// The system's spooler, looked up in the folders of `searchPath` (PATH's
// form), run without a terminal, its input empty and its output captured.
class SystemSpooler : public Spooler {
 public:
  explicit SystemSpooler(std::string searchPath) : searchPath_(std::move(searchPath)) {}
  SpoolResult Print(const std::string& file, const std::string& title) override;

 private:
  std::string searchPath_;
};

}  // namespace velt::ed
