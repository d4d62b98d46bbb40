// A big array that the engine fills everywhere at once, given its memory
// ahead of the pass that fills it: threads that fault on the same huge
// page each clear one, of which only one is kept, and fresh memory comes
// at a price that grows with the threads faulting on it at once (on 15
// cores, 320 MB took eight threads three times the CPU time of two, and as
// long within a few ms). So two threads of their own touch what an
// estimate is sure of while the caller goes on, and the rest is touched
// once the size is known.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

#include "big_array.h"
#include "common/workers/worker_pool.h"

namespace velt::sortf {

template <typename T>
class FreshArray {
 public:
  static constexpr std::size_t kTouchingThreads = 2;

  // Room for about `expected` elements, of which what the estimate is sure
  // of is given its memory meanwhile: memory given is kept.
  void expect(std::size_t expected) {
    array_ = BigArray<T>(expected);
    const std::size_t sure = expected - expected / 16;
    T* room = array_.begin();
    try {
      for (std::size_t t = 0; t < kTouchingThreads; ++t) {
        touchers_.emplace_back([room, sure, t](std::stop_token stop) {
          touch(room + sure * t / kTouchingThreads, room + sure * (t + 1) / kTouchingThreads, stop);
        });
      }
      touched_ = sure;
    } catch (const std::system_error&) {
      touchers_.clear();  // no threads to spare: all is given its memory in take
    }
  }

  // `n` elements, all given their memory (by the workers, where the
  // threads did not); where they start.
  T* take(std::size_t n, tools::WorkerPool& workers) {
    for (std::jthread& toucher : touchers_) toucher.join();
    touchers_.clear();
    if (n > array_.capacity()) {
      array_ = BigArray<T>(n);
      touched_ = 0;
    }
    T* room = array_.append(n);
    const std::size_t from = std::min(touched_, n);
    const std::size_t touching = std::min(workers.threads(), kTouchingThreads);
    workers.Run(touching, [&](std::size_t slice) {
      touch(room + from + (n - from) * slice / touching, room + from + (n - from) * (slice + 1) / touching, {});
    });
    return room;
  }

  T* begin() { return array_.begin(); }
  const T* begin() const { return array_.begin(); }
  std::size_t size() const { return array_.size(); }

 private:
  static void touch(T* begin, T* end, const std::stop_token& stop) {
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kPagesBetweenLooks = 512;
    std::size_t pages = 0;
    for (char* at = reinterpret_cast<char*>(begin); at < reinterpret_cast<char*>(end); at += kPage) {
      *static_cast<volatile char*>(at) = 0;
      if (++pages % kPagesBetweenLooks == 0 && stop.stop_requested()) return;
    }
  }

  BigArray<T> array_;
  std::size_t touched_ = 0;             // the elements given their memory before the size was known
  std::vector<std::jthread> touchers_;  // after array_: they go first, stopped
};

}  // namespace velt::sortf
