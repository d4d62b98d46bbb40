#pragma once
// The names a copy kept by ed may take, so that it never goes over a file
// that is there already: FIRST, else FIRST.1, FIRST.2, ... in turn.
#include <functional>
#include <string>

#include "base/status.h"

namespace velt::ed {

// Offers `take` each name in turn, up to FIRST.999, until it takes one;
// a name that is there already (`take` fails with EEXIST) passes to the
// next.  Gives the name taken, or the first other failure.
Result<std::string> TakeFirstFree(const std::string& first, const std::function<Status(const std::string&)>& take);

// The first of those names that nothing on the disk has, not even a
// symbolic link or a folder; nothing is made.
Result<std::string> FirstFreeName(const std::string& first);

}  // namespace velt::ed
