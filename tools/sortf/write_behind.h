// The gathering threads hand full buffers to be written, and one of them
// at a time writes them: the file system takes writes to one file one at
// a time anyway, and threads that queue for it inside the kernel only slow
// each other down. The thread that hands in a buffer while nobody writes
// becomes the writer until the queue is empty, so a buffer is mostly
// written by the thread that filled it, from its own cache, and no thread
// of its own competes with the gatherers for the processors. A fixed pool
// of buffers bounds the memory; a gatherer waits only when all are in
// flight.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "line_sort.h"

namespace velt::sortf {

// The output is cut into more parts than threads, so that a thread held
// up elsewhere on the machine delays only a small part; the others take
// on the rest.
inline constexpr unsigned kPartsPerThread = 4;

// Parts of the output of about equal numbers of lines, whole buckets each
// (a bucket: lines that go out together, one after another), and where
// each part starts in the output. `starts` holds where each bucket's lines
// start among all the lines, and one more; `bytes` each bucket's bytes.
struct OutputParts {
  std::vector<std::size_t> first;     // the first bucket of each part, and the number of buckets
  std::vector<std::uint64_t> offset;  // where each part starts in the output
  std::size_t count() const { return first.size() - 1; }
};

inline OutputParts PlanParts(const std::vector<std::uint64_t>& starts, const std::vector<std::uint64_t>& bytes,
                             std::size_t parts) {
  const std::size_t buckets = bytes.size();
  const std::uint64_t n = starts[buckets];
  OutputParts plan{{0}, {0}};
  std::uint64_t offset = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    offset += bytes[b];
    if (b + 1 == buckets || starts[b + 1] * parts >= n * plan.first.size()) {
      plan.first.push_back(b + 1);
      plan.offset.push_back(offset);
    }
  }
  return plan;
}

class WriteBehind {
 public:
  using Buffer = std::unique_ptr<char[]>;

  // Buffers for `threads` gathering threads and an output of `total` bytes.
  // The file system takes bigger writes faster, up to about what a core
  // keeps in its own cache beside what the gathering reads. All the
  // buffers together are a small share of the output.
  WriteBehind(OutputSink& sink, std::size_t threads, std::uint64_t total)
      : sink_(sink), buffer_bytes_(std::clamp<std::uint64_t>(total / (32 * (threads + 2)), 16 * 1024, 384 * 1024)) {
    for (std::size_t i = 0; i < threads + 2; ++i) {
      free_.push_back(std::make_unique_for_overwrite<char[]>(buffer_bytes_));
    }
  }

  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // The buffer freed last, whose bytes are likeliest still in a cache.
  Buffer take() {
    std::unique_lock<std::mutex> lock(mutex_);
    freed_.wait(lock, [this] { return !free_.empty(); });
    Buffer buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }

  // Queues the buffer, and writes the queue when nobody else is writing it.
  void submit(std::uint64_t offset, Buffer buffer, std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.push_back({offset, std::move(buffer), count});
    if (writing_) return;
    writing_ = true;
    while (!jobs_.empty()) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      const bool skip = !failure_.ok();
      lock.unlock();
      Status written = skip ? Status() : sink_.WriteAt(job.offset, job.bytes.get(), job.count);
      lock.lock();
      if (!written.ok()) failure_ = std::move(written);
      free_.push_back(std::move(job.bytes));
      freed_.notify_one();
    }
    writing_ = false;
  }

  // After the last submit: the first write that failed, if one did.
  Status finish() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
  }

  std::size_t BufferBytes() const { return buffer_bytes_; }

  bool failed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return !failure_.ok();
  }

 private:
  struct Job {
    std::uint64_t offset;
    Buffer bytes;
    std::size_t count;
  };

  OutputSink& sink_;
  const std::size_t buffer_bytes_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<Buffer> free_;
  std::deque<Job> jobs_;
  bool writing_ = false;
  Status failure_;  // the first write that failed: the rest are skipped
};

// One part's bytes, gathered a buffer at a time.
class PartBuffer {
 public:
  PartBuffer(WriteBehind& writer, std::uint64_t offset) : writer_(writer), offset_(offset) {}

  void put(const char* bytes, std::size_t count) {
    if (count < room_) {  // nearly always: a line, into a buffer with room for it
      std::memcpy(at_, bytes, count);
      at_ += count;
      room_ -= count;
      return;
    }
    while (count > 0) {
      if (room_ == 0) {
        flush();
        buffer_ = writer_.take();
        at_ = buffer_.get();
        room_ = writer_.BufferBytes();
      }
      const std::size_t piece = std::min(count, room_);
      std::memcpy(at_, bytes, piece);
      at_ += piece;
      room_ -= piece;
      bytes += piece;
      count -= piece;
    }
  }

  // Where the next byte goes and how many fit before the buffer is full,
  // for a caller that copies many small pieces itself and then tells how
  // far it came.
  char* cursor() const { return at_; }
  std::size_t room() const { return room_; }
  void AdvanceTo(char* at) {
    room_ -= static_cast<std::size_t>(at - at_);
    at_ = at;
  }

  void flush() {
    if (!buffer_) return;
    const auto used = static_cast<std::size_t>(at_ - buffer_.get());
    writer_.submit(offset_, std::move(buffer_), used);
    offset_ += used;
    at_ = nullptr;
    room_ = 0;
  }

 private:
  WriteBehind& writer_;
  std::uint64_t offset_;
  WriteBehind::Buffer buffer_;
  char* at_ = nullptr;
  std::size_t room_ = 0;
};

}  // namespace velt::sortf
