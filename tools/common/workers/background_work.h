#pragma once
// Work on a thread of its own while the screen goes on taking keys: the
// screen polls for the result.  Destroying it asks the work to stop (it
// looks at its stop token between pieces) and waits for it, so that what
// the work reads must outlive it and nothing else.
#include <atomic>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace velt::tools {

template <class Result>
class BackgroundWork {
 public:
  // `work(stop_token)` gives the result.
  template <class Work>
  explicit BackgroundWork(Work work)
      : thread_([this, work = std::move(work)](std::stop_token stop) mutable {
          result_.emplace(work(stop));
          done_ = true;
        }) {}
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  bool Done() const { return done_; }
  // Waits for the work to end and gives its result.
  Result Take() {
    thread_.join();
    return std::move(*result_);
  }

 private:
  std::optional<Result> result_;
  std::atomic<bool> done_{false};
  std::jthread thread_;  // last: started once the rest is there, joined before it goes
};

}  // namespace velt::tools
