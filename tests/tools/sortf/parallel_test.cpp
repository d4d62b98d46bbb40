// The sort's threads: every task of a step once, and a task's exception,
// on whichever thread it ran, thrown again by run once the step is over.
#include "parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

namespace velt::sortf {
namespace {

TEST(Workers, EveryTaskOfAStepRunsOnce) {
  Workers workers(6);
  for (std::size_t tasks : {1u, 5u, 3000u}) {
    std::vector<std::atomic<int>> runs(tasks);
    workers.run(tasks, [&](std::size_t t) { ++runs[t]; });
    for (std::size_t t = 0; t < tasks; ++t) ASSERT_EQ(runs[t], 1) << t;
  }
}

// Only the helpers throw, so that the exception has to cross threads; the
// next step runs as usual.
TEST(Workers, AHelpersExceptionReachesTheCaller) {
  Workers workers(4);
  for (int step = 0; step < 20; ++step) {
    std::atomic<int> ran{0};
    EXPECT_THROW(workers.run(1 << 20,
                             [&](std::size_t, std::size_t worker) {
                               ++ran;
                               if (worker != 0) throw std::bad_alloc();
                             }),
                 std::bad_alloc);
    EXPECT_LT(ran, 1 << 20) << "tasks went on starting after the failure";
  }
  std::atomic<int> ran{0};
  workers.run(100, [&](std::size_t) { ++ran; });
  EXPECT_EQ(ran, 100);
}

}  // namespace
}  // namespace velt::sortf
