// How the records' lines go into the output: each as it stands, with its
// ending, but for a last line without one, which gets the file's ending
// (that of the first line) unless it is the greatest record, so that no
// two lines run together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "line_order.h"
#include "write_behind.h"

namespace velt::sortf {

template <int Words>
class OutputLines {
 public:
  using Rec = Record<Words>;
  // How many records ahead of the copy to ask for a line (see prefetch).
  static constexpr std::ptrdiff_t kAhead = 16;

  // `last_start`: where the input's last line starts.
  OutputLines(const Places& places, std::size_t last_start) : places_(places), last_start_(last_start) {}

  // Whether the input has more than one line and the last has no ending:
  // then decide, once the greatest record is known.
  bool last_line_lacks_ending() const { return last_start_ != 0 && places_.data()[places_.size() - 1] != '\n'; }

  void decide(const Rec& greatest) {
    if (is_last_line(greatest)) return;
    const char* feed = static_cast<const char*>(std::memchr(places_.data(), '\n', places_.size()));
    extra_ = feed > places_.data() && feed[-1] == '\r' ? std::string_view("\r\n") : std::string_view("\n");
  }

  // What the last line gets after it: nothing, or an ending.
  std::string_view extra() const { return extra_; }
  std::size_t last_start() const { return last_start_; }

  bool is_last_line(const Rec& record) const { return Places::start(record.place) == last_start_; }

  // The size of the whole output: every line, and what the last gets.
  std::uint64_t output_size() const { return places_.size() + extra_.size(); }

  std::size_t output_length(const Rec& record) const {
    const std::size_t length = places_.length(record.place);
    return is_last_line(record) ? length + extra_.size() : length;
  }

  // Copies one record's line to `at`, short of `limit`, where the caller
  // keeps the buffer's cursor: a copy through a char pointer could change
  // any object in memory, so the compiler would load the buffer's own again
  // after every line. False when a write failed.
  bool put(const Rec& record, char*& at, char*& limit, PartBuffer& buffer, const WriteBehind& writer) const {
    const std::size_t length = places_.length(record.place);
    if (length < static_cast<std::size_t>(limit - at) && !is_last_line(record)) [[likely]] {
      std::memcpy(at, places_.bytes(record.place), length);
      at += length;
      return true;
    }
    buffer.advance_to(at);
    buffer.put(places_.bytes(record.place), length);
    if (is_last_line(record) && !extra_.empty()) buffer.put(extra_.data(), extra_.size());
    if (writer.failed()) return false;  // looked at once a buffer
    at = buffer.cursor();
    limit = at + buffer.room();
    return true;
  }

  // The lines come from all over the input: ask for one that is wanted
  // soon, so that copying it does not wait on memory.
  void prefetch(const Rec& record) const {
    const char* line = places_.bytes(record.place);
    __builtin_prefetch(line);
    __builtin_prefetch(line + 64);
  }

  // The lines of records [begin, end), in that order; false when a write failed.
  bool copy(const Rec* begin, const Rec* end, PartBuffer& buffer, const WriteBehind& writer) const {
    char* at = buffer.cursor();
    char* limit = at + buffer.room();
    for (const Rec* r = begin; r != end; ++r) {
      if (end - r > kAhead) prefetch(r[kAhead]);
      if (!put(*r, at, limit, buffer, writer)) return false;
    }
    buffer.advance_to(at);
    return true;
  }

 private:
  const Places& places_;
  std::size_t last_start_;
  std::string_view extra_;
};

}  // namespace velt::sortf
