// PRINT: hands files to the system's print spooler (lp, else lpr).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velt::vcmd {

// What PRINT reads from the environment.
struct PrintSetting {
  std::string path;     // PATH
  std::string lpdest;   // LPDEST, lp's printer
  std::string printer;  // PRINTER, lpr's (and lp's when LPDEST is not set)
};

// Waits for a key after a failure, so that its message can be read.
class KeyPause {
 public:
  virtual ~KeyPause() = default;
  virtual void wait(std::ostream& out) = 0;
};

// The pause on the terminal (/dev/tty); none when there is no terminal.
class TerminalPause : public KeyPause {
 public:
  void wait(std::ostream& out) override;
};

// PRINT [FILE ...]; alone, it says which spooler and printer it would use.
int RunPrint(const std::vector<std::string>& args, const PrintSetting& setting, std::ostream& out, std::ostream& err,
             KeyPause& pause);

}  // namespace velt::vcmd
