// Work shared among threads: every task of a step once, and a task's
// exception, on whichever thread it ran, thrown again in the caller once
// the threads have stopped; a pool runs step after step.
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

TEST(WorkerPool, EveryTaskOfAStepRunsOnce) {
  WorkerPool workers(6);
  EXPECT_EQ(workers.threads(), 6u);
  for (std::size_t tasks : {1u, 5u, 3000u}) {
    std::vector<std::atomic<int>> runs(tasks);
    workers.Run(tasks, [&](std::size_t t) { ++runs[t]; });
    for (std::size_t t = 0; t < tasks; ++t) ASSERT_EQ(runs[t], 1) << t;
  }
}

// Only the helpers throw, so that the exception has to cross threads; the
// next step runs as usual.
TEST(WorkerPool, AHelpersExceptionReachesTheCaller) {
  WorkerPool workers(4);
  for (int step = 0; step < 20; ++step) {
    std::atomic<int> ran{0};
    EXPECT_THROW(workers.Run(1 << 20,
                             [&](std::size_t, std::size_t worker) {
                               ++ran;
                               if (worker != 0) throw std::bad_alloc();
                             }),
                 std::bad_alloc);
    EXPECT_LT(ran, 1 << 20) << "tasks went on starting after the failure";
  }
  std::atomic<int> ran{0};
  workers.Run(100, [&](std::size_t) { ++ran; });
  EXPECT_EQ(ran, 100);
}

TEST(WorkerPool, TheThreadsForABigFileAreAtMostTheUsefulOnes) {
  EXPECT_GE(ThreadsForBigFiles(), 1u);
  EXPECT_LE(ThreadsForBigFiles(), kMostUsefulThreads);
}

}  // namespace
}  // namespace velt::tools
