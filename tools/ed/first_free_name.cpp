/*
 * Tries numbered names in turn until a callback accepts one; the lookup that makes nothing is the
 * same walk with a callback that only asks lstat.
 */
#include "first_free_name.h"

#include <sys/stat.h>

#include <cerrno>

namespace velt::ed {

namespace {

// The bare name counts as one, so the last suffix is .999.
constexpr int kMostNames = 1000;

}  // namespace

Result<std::string> TakeFirstFree(const std::string& first, const std::function<Status(const std::string&)>& take) {
  for (int n = 0; n < kMostNames; ++n) {
    const std::string name = n == 0 ? first : first + "." + std::to_string(n);
    const Status taken = take(name);
    if (taken.ok()) return name;
    if (taken.err() != EEXIST) return taken;
  }
  return Status::Failed(
      "every name from " + first + " to " + first + "." + std::to_string(kMostNames - 1) + " is taken", 0);
}

Result<std::string> FirstFreeName(const std::string& first) {
  return TakeFirstFree(first, [](const std::string& name) {
    struct stat info {};
    // EEXIST sends the walk on to the next name; stat instead of lstat would follow a dangling
    // link and take its name for free.
    if (::lstat(name.c_str(), &info) == 0) return Status::Failed(name, EEXIST);
    if (errno == ENOENT) return Status();
    return Status::FromErrno("cannot look at " + name);
  });
}

}  // namespace velt::ed
