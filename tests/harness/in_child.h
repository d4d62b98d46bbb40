#pragma once
// Runs a part of a test in a child process, so that a crash, a signal or a
// changed process setting (limits, user, signal dispositions) stays there:
// one test fails rather than all of them.
#include <sys/types.h>

#include <functional>
#include <string>

namespace velt::test {

// The user and group that a test run as root becomes where a permission
// must hold for everyone: root ignores them.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// What `body` returned in the child, or how the child ended instead
// ("ended by signal Bus error", "exited with 1").
std::string InChild(const std::function<std::string()>& body);

// The same, with `body` run as kUnprivilegedUser in no other group when the
// test runs as root, and as the test's own user otherwise.
std::string InChildAsUser(const std::function<std::string()>& body);

}  // namespace velt::test
