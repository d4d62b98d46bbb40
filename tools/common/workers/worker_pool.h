#pragma once
// Work on a big file shared among threads, the one pool of sortf, ed and
// list: each step runs tasks 0 .. tasks - 1, each thread taking the next
// as it gets free (the calling thread is one of them), and returns when all
// are done.  A task may also take the number of the thread that runs it,
// from 0 to threads() - 1, for what each thread keeps.  When a task
// throws, on any thread, no task starts after it, and the first exception
// is thrown again once every thread has stopped (not enough memory then
// reads as it does on one thread).
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace velt::tools {

// The most threads that work on a big file is worth: past eight it waits
// on memory, not on processors (on 15 cores fifteen threads sorted in as
// long as eight, with a third more CPU time).
inline constexpr unsigned kMostUsefulThreads = 8;

// The processors this process may run on.
unsigned AvailableProcessors();

// The threads that work on a big file is worth here: the processors this
// process may run on, at most kMostUsefulThreads.
unsigned ThreadsForBigFiles();

class WorkerPool {
 public:
  // When the system gives no more threads: fail (std::system_error, the
  // threads started stopped first), or work on those there are.
  enum class Shortage { Fail, MakeDo };

  explicit WorkerPool(std::size_t threads, Shortage shortage = Shortage::Fail) {
    const std::size_t wanted = std::max<std::size_t>(threads, 1);
    helpers_.reserve(wanted - 1);
    try {
      for (std::size_t i = 1; i < wanted; ++i) helpers_.emplace_back([this, i] { Help(i); });
    } catch (const std::system_error&) {
      if (shortage == Shortage::Fail) {
        Close();
        helpers_.clear();
        throw;
      }
    }
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() { Close(); }

  std::size_t threads() const { return helpers_.size() + 1; }

  template <typename Fn>
  void Run(std::size_t tasks, Fn&& fn) {
    if (tasks == 0) return;
    next_ = 0;
    tasks_ = tasks;
    step_ = [&](std::size_t worker) {
      for (std::size_t task = next_++; task < tasks_; task = next_++) {
        if constexpr (std::is_invocable_v<Fn, std::size_t, std::size_t>) {
          fn(task, worker);
        } else {
          fn(task);
        }
      }
    };
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ++generation_;
      busy_ = helpers_.size();
    }
    started_.notify_all();
    std::exception_ptr failure;
    try {
      step_(0);
    } catch (...) {
      failure = std::current_exception();  // the others still use fn: wait for them first
      next_ = tasks_;
    }
    {
      std::unique_lock<std::mutex> lock(mutex_);
      finished_.wait(lock, [this] { return busy_ == 0; });
      if (!failure) failure = std::exchange(helperFailure_, nullptr);
      helperFailure_ = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
  }

 private:
  void Close() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    started_.notify_all();
  }

  void Help(std::size_t worker) {
    std::size_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        started_.wait(lock, [&] { return closing_ || generation_ != seen; });
        if (closing_) return;
        seen = generation_;
      }
      std::exception_ptr failure;
      try {
        step_(worker);
      } catch (...) {
        failure = std::current_exception();  // for Run to throw again, once all are done
        next_ = tasks_;
      }
      const std::lock_guard<std::mutex> lock(mutex_);
      if (failure && !helperFailure_) helperFailure_ = failure;
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  std::atomic<std::size_t> next_{0};
  std::size_t tasks_ = 0;
  std::function<void(std::size_t)> step_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::size_t generation_ = 0;
  std::size_t busy_ = 0;
  bool closing_ = false;
  std::exception_ptr helperFailure_;   // the first a helper met in this step
  std::vector<std::jthread> helpers_;  // last: joined before the rest goes
};

// One step on a pool of its own, of at most `threads` threads, or fewer
// when the system gives no more.
template <class Task>
void SideBySide(std::size_t tasks, unsigned threads, Task&& task) {
  if (tasks == 0) return;
  WorkerPool pool(std::min<std::size_t>(std::max(threads, 1u), tasks), WorkerPool::Shortage::MakeDo);
  pool.Run(tasks, std::forward<Task>(task));
}

}  // namespace velt::tools
