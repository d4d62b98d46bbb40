// The checks COPY and sortf make before they read or replace a file, so
// that both refuse the same things.
#pragma once

#include <sys/stat.h>

#include <string>

namespace velt::tools {

// A read-only file is the user's protection: replacing it by rename would go
// round it. The owner's write bit counts too, since root may write anything.
bool write_protected(const std::string& path);

// Opens `path` for reading when it is a regular file; -1 otherwise, with
// `why` saying so ("not a regular file", or the system's reason). A pipe
// would block the open and a device might never end, so neither is opened.
int open_regular_file(const std::string& path, struct stat& info, std::string& why);

}  // namespace velt::tools
