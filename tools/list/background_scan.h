#pragma once
// The one rule's scan of a stretch of a big file, on threads of its own
// while the viewer goes on showing it: a descriptor becomes readable when
// the scan is done, so that the viewer waits for it and the keyboard at
// once.  The bytes must stay mapped until it is done or stopped.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "common/text/text_encoding.h"

namespace velt::list {

class BackgroundScan {
 public:
  // `scanned(from, to)` as ScanWholeFile calls it, offsets into `bytes`.
  using Scanned = std::function<void(std::size_t, std::size_t)>;

  // The scan started, or nothing when the system gives no thread or
  // descriptor for it: then the caller scans itself.
  static std::unique_ptr<BackgroundScan> Start(std::string_view bytes, Scanned scanned);
  BackgroundScan(const BackgroundScan&) = delete;
  BackgroundScan& operator=(const BackgroundScan&) = delete;
  // Stops the scan at its next stretch, and waits for its threads.
  ~BackgroundScan();

  int fd() const { return fd_; }
  bool Done() const { return done_.load(); }
  // Waits for the scan to end, and gives what it found; nothing when it
  // could not go through (no memory for its threads).
  std::optional<tools::TextScan> Result();

 private:
  explicit BackgroundScan(int fd) : fd_(fd) {}
  void Run(std::string_view bytes, const Scanned& scanned);

  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::optional<tools::TextScan> result_;
  std::thread thread_;
};

}  // namespace velt::list
