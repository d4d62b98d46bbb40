// The gathering threads hand full buffers to one writer thread: the file
// system takes writes to one file one at a time anyway, and threads that
// queue for it inside the kernel only slow each other down. A fixed pool of
// buffers bounds the memory; a gatherer waits only when all are in flight.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "line_sort.h"

namespace velt::sortf {

class WriteBehind {
 public:
  using Buffer = std::unique_ptr<char[]>;

  WriteBehind(OutputSink& sink, std::size_t buffers, std::size_t buffer_bytes)
      : sink_(sink), buffer_bytes_(buffer_bytes) {
    for (std::size_t i = 0; i < buffers; ++i) free_.push_back(std::make_unique_for_overwrite<char[]>(buffer_bytes));
    writer_ = std::thread([this] { write_all(); });
  }

  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  ~WriteBehind() { finish(); }

  Buffer take() {
    std::unique_lock<std::mutex> lock(mutex_);
    freed_.wait(lock, [this] { return !free_.empty(); });
    Buffer buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }

  void submit(std::uint64_t offset, Buffer buffer, std::size_t count) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back({offset, std::move(buffer), count});
    }
    queued_.notify_one();
  }

  // Waits until every buffer is written; false when a write failed.
  bool finish() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    queued_.notify_one();
    if (writer_.joinable()) writer_.join();
    return !failed_;
  }

  std::size_t buffer_bytes() const { return buffer_bytes_; }

  bool failed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
  }

 private:
  struct Job {
    std::uint64_t offset;
    Buffer bytes;
    std::size_t count;
  };

  void write_all() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      queued_.wait(lock, [this] { return !jobs_.empty() || closing_; });
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      const bool skip = failed_;
      lock.unlock();
      const bool ok = skip || sink_.write_at(job.offset, job.bytes.get(), job.count);
      lock.lock();
      if (!ok) failed_ = true;
      free_.push_back(std::move(job.bytes));
      freed_.notify_one();
    }
  }

  OutputSink& sink_;
  const std::size_t buffer_bytes_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable freed_;
  std::vector<Buffer> free_;
  std::deque<Job> jobs_;
  bool closing_ = false;
  bool failed_ = false;
  std::thread writer_;
};

// One part's bytes, gathered a buffer at a time.
class PartBuffer {
 public:
  PartBuffer(WriteBehind& writer, std::uint64_t offset) : writer_(writer), offset_(offset) {}

  void put(const char* bytes, std::size_t count) {
    while (count > 0) {
      if (!buffer_) buffer_ = writer_.take();
      const std::size_t piece = std::min(count, writer_.buffer_bytes() - used_);
      std::memcpy(buffer_.get() + used_, bytes, piece);
      used_ += piece;
      bytes += piece;
      count -= piece;
      if (used_ == writer_.buffer_bytes()) flush();
    }
  }

  void flush() {
    if (used_ > 0) writer_.submit(offset_, std::move(buffer_), used_);
    offset_ += used_;
    used_ = 0;
  }

 private:
  WriteBehind& writer_;
  std::uint64_t offset_;
  WriteBehind::Buffer buffer_;
  std::size_t used_ = 0;
};

}  // namespace velt::sortf
