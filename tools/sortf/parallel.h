// Threads for the sort's steps, started once for all of them: each step
// runs fn(0) .. fn(tasks - 1), each thread taking the next task as it gets
// free (the calling thread is one of them), and returns when all are done.
// fn may also take the number of the thread that runs the task, from 0 to
// threads - 1, for what each thread keeps. When a task throws, on any
// thread, no task starts after it and run throws the exception again.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace velt::sortf {

class Workers {
 public:
  // Throws std::system_error when the system gives no more threads; the
  // ones started are stopped first.
  explicit Workers(std::size_t threads) : threads_(std::max<std::size_t>(threads, 1)) {
    helpers_.reserve(threads_ - 1);
    try {
      for (std::size_t i = 1; i < threads_; ++i) helpers_.emplace_back([this, i] { help(i); });
    } catch (...) {
      close();
      helpers_.clear();
      throw;
    }
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() { close(); }

  std::size_t threads() const { return threads_; }

  template <typename Fn>
  void run(std::size_t tasks, Fn&& fn) {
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
      busy_ = threads_ - 1;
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
      if (!failure) failure = std::exchange(helper_failure_, nullptr);
      helper_failure_ = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
  }

 private:
  void close() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    started_.notify_all();
  }

  void help(std::size_t worker) {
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
        failure = std::current_exception();  // for run to throw again, once all are done
        next_ = tasks_;
      }
      const std::lock_guard<std::mutex> lock(mutex_);
      if (failure && !helper_failure_) helper_failure_ = failure;
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  const std::size_t threads_;
  std::atomic<std::size_t> next_{0};
  std::size_t tasks_ = 0;
  std::function<void(std::size_t)> step_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::size_t generation_ = 0;
  std::size_t busy_ = 0;
  bool closing_ = false;
  std::exception_ptr helper_failure_;  // the first a helper met in this step
  std::vector<std::jthread> helpers_;  // last: joined before the rest goes
};

}  // namespace velt::sortf
