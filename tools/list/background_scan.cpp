#include "background_scan.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#include "common/text/whole_file_scan.h"

namespace velt::list {

namespace {

// Thrown from a stretch's end to stop the scan: no stretch starts after it.
struct Stopped {};

}  // namespace

std::unique_ptr<BackgroundScan> BackgroundScan::Start(std::string_view bytes, Scanned scanned) {
  const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (fd < 0) return nullptr;
  std::unique_ptr<BackgroundScan> scan(new BackgroundScan(fd));
  try {
    scan->thread_ = std::thread([s = scan.get(), bytes, scanned = std::move(scanned)] { s->Run(bytes, scanned); });
  } catch (const std::system_error&) {
    return nullptr;  // the descriptor goes with it
  }
  return scan;
}

BackgroundScan::~BackgroundScan() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(fd_);
}

void BackgroundScan::Run(std::string_view bytes, const Scanned& scanned) {
  try {
    result_ = tools::ScanWholeFile(bytes, [this, &scanned](std::size_t from, std::size_t to) {
      if (stop_) throw Stopped{};
      scanned(from, to);
    });
  } catch (...) {
    result_.reset();  // stopped, or no memory for the threads
  }
  done_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(fd_, &one, sizeof one);
}

std::optional<tools::TextScan> BackgroundScan::Result() {
  if (thread_.joinable()) thread_.join();
  return result_;
}

}  // namespace velt::list
