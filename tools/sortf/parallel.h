// Runs fn(0) .. fn(count - 1), each on a thread of its own (the last on the
// calling thread), and returns when all are done.
#pragma once

#include <cstddef>
#include <thread>
#include <vector>

namespace velt::sortf {

template <typename Fn>
void run_parallel(std::size_t count, Fn&& fn) {
  if (count == 0) return;
  std::vector<std::jthread> workers;
  workers.reserve(count - 1);
  for (std::size_t i = 0; i + 1 < count; ++i) workers.emplace_back([&fn, i] { fn(i); });
  fn(count - 1);
}

}  // namespace velt::sortf
