// Runs fn(0) .. fn(tasks - 1) on `threads` threads (the calling thread is
// one of them), each thread taking the next task as it gets free, and
// returns when all are done. fn may also take the number of the thread
// that runs the task, from 0 to threads - 1, for what each thread keeps.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <type_traits>
#include <vector>

namespace velt::sortf {

template <typename Fn>
void run_parallel(std::size_t threads, std::size_t tasks, Fn&& fn) {
  if (tasks == 0) return;
  threads = std::clamp<std::size_t>(threads, 1, tasks);
  std::atomic<std::size_t> next{0};
  const auto work = [&](std::size_t worker) {
    for (std::size_t task = next++; task < tasks; task = next++) {
      if constexpr (std::is_invocable_v<Fn, std::size_t, std::size_t>) {
        fn(task, worker);
      } else {
        fn(task);
      }
    }
  };
  std::vector<std::jthread> workers;
  workers.reserve(threads - 1);
  for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work, i);
  work(0);
}

// One task per thread.
template <typename Fn>
void run_parallel(std::size_t count, Fn&& fn) {
  run_parallel(count, count, std::forward<Fn>(fn));
}

}  // namespace velt::sortf
