#pragma once
// Symbolic links in a folder that other users may write (its sticky or
// world-writable bit set, as /tmp has): a link there is followed only when
// it belongs to the folder's owner or to the user running the program.
// Another user's link there could lead a program run by someone else, root
// say, to write over a file of the link maker's choosing; the kernel's
// protected_symlinks says the same, but it may be off.  Links elsewhere are
// followed as ever.
#include <string>

#include "base/status.h"

namespace velt::tools {

// Where the links at `path` lead, one after another, each checked by the
// rule: the first path on the way that is no link (it need not exist);
// `path` itself when it is none.  Fails, naming the link, only when a link
// on the way may not be followed: a link that cannot be read, or links that
// go round, end the way where they stand.
Result<std::string> FollowLinks(const std::string& path);

}  // namespace velt::tools
