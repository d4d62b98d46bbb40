#pragma once
// Work on a big file shared among threads: tasks 0 .. tasks - 1, each
// thread taking the next as it gets free, the calling thread among them;
// returns when all are done. When a task throws, no task starts after it,
// and the first exception is thrown again once every thread has stopped
// (not enough memory then reads as it does on one thread).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace velt::tools {

// The processors this process may run on.
unsigned AvailableProcessors();

// The threads that work on a big file is worth: the processors this process
// may run on, at most eight, past which reading memory holds it up, not the
// processors.
unsigned ThreadsForBigFiles();

template <class Task>
void SideBySide(std::size_t tasks, unsigned threads, Task&& task) {
  std::atomic<std::size_t> next{0};
  std::mutex failing;
  std::exception_ptr failure;
  const auto work = [&] {
    for (std::size_t t = next++; t < tasks; t = next++) {
      try {
        task(t);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failing);
        if (!failure) failure = std::current_exception();
        next = tasks;
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), tasks);
    try {
      for (std::size_t i = 1; i < wanted; ++i) helpers.emplace_back(work);
    } catch (const std::system_error&) {
      // No more threads to be had: those there are do the work.
    }
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velt::tools
