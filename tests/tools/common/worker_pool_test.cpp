// Work shared among threads: every task once, and a task's exception
// thrown again in the caller once the threads have stopped.
#include "common/workers/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

namespace velt::tools {
namespace {

TEST(SideBySide, EveryTaskRunsOnce) {
  for (unsigned threads : {1u, 3u, 8u}) {
    for (std::size_t tasks : {0u, 1u, 7u, 1000u}) {
      std::vector<std::atomic<int>> runs(tasks);
      SideBySide(tasks, threads, [&](std::size_t t) { ++runs[t]; });
      for (std::size_t t = 0; t < tasks; ++t) EXPECT_EQ(runs[t], 1) << "task " << t << ", threads " << threads;
    }
  }
}

TEST(SideBySide, ATasksExceptionReachesTheCaller) {
  constexpr int kTasks = 1 << 22;  // far more than the others run while one throws
  for (unsigned threads : {1u, 4u}) {
    std::atomic<int> ran{0};
    EXPECT_THROW(SideBySide(kTasks, threads,
                            [&](std::size_t t) {
                              ++ran;
                              if (t == 10) throw std::bad_alloc();
                            }),
                 std::bad_alloc)
        << threads;
    EXPECT_LT(ran, kTasks) << "tasks went on starting after the failure, threads " << threads;
  }
}

}  // namespace
}  // namespace velt::tools
