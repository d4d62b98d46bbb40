/*
 * Shortens a name from the front.
 */
#include "common/screen/status_line.h"

namespace velt::tools {

std::string FitName(const std::string& name, std::size_t room) {
  if (name.size() <= room) return name;
  if (room <= 3) return name.substr(name.size() - room);
  // With room 8, "accounts.dat" becomes "...s.dat".
  return "..." + name.substr(name.size() - (room - 3));
}

}  // namespace velt::tools
