#pragma once
// Runs a part of a test in a child process, so that a crash, a signal or a
// changed process setting (limits, user, signal dispositions) stays there:
// one test fails rather than all of them.
#include <functional>
#include <string>

namespace velt::test {

// What `body` returned in the child, or how the child ended instead
// ("ended by signal Bus error", "exited with 1").
std::string InChild(const std::function<std::string()>& body);

}  // namespace velt::test
