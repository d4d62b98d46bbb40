// How the records' lines go into the output: each as it stands, with its
// ending, but for a last line without one, which gets the file's ending
// (that of the first line) unless it is the greatest record, so that no
// two lines run together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/text/line_ending.h"
#include "line_order.h"
#include "write_behind.h"

namespace velt::sortf {

// The lines are named by their places (see Places), or by records that
// hold them.
class OutputLines {
 public:
  // How many lines ahead of the copy to ask for one (see prefetch).
  static constexpr std::ptrdiff_t kAhead = 16;

  static std::uint64_t PlaceOf(std::uint64_t place) { return place; }
  template <int Words>
  static std::uint64_t PlaceOf(const Record<Words>& record) {
    return record.place;
  }

  // `last_start`: where the input's last line starts.
  OutputLines(const Places& places, std::size_t last_start) : places_(places), last_start_(last_start) {}

  // Whether the input has more than one line and the last has no ending:
  // then decide, once the greatest record is known.
  bool LastLineLacksEnding() const { return last_start_ != 0 && places_.data()[places_.size() - 1] != '\n'; }

  void decide(std::uint64_t greatest) {
    if (IsLastLine(greatest)) return;
    const char* feed = static_cast<const char*>(std::memchr(places_.data(), '\n', places_.size()));
    const bool crlf =
        feed != nullptr &&
        tools::LineEndingLength({places_.data(), static_cast<std::size_t>(feed + 1 - places_.data())}) == 2;
    extra_ = crlf ? std::string_view("\r\n") : std::string_view("\n");
  }

  // What the last line gets after it: nothing, or an ending.
  std::string_view extra() const { return extra_; }
  std::size_t LastStart() const { return last_start_; }

  bool IsLastLine(std::uint64_t place) const { return Places::start(place) == last_start_; }

  // The size of the whole output: every line, and what the last gets.
  std::uint64_t OutputSize() const { return places_.size() + extra_.size(); }

  std::size_t OutputLength(std::uint64_t place) const {
    const std::size_t length = places_.length(place);
    return IsLastLine(place) ? length + extra_.size() : length;
  }

  // Copies one line to `at`, short of `limit`, where the caller keeps the
  // buffer's cursor: a copy through a char pointer could change any object
  // in memory, so the compiler would load the buffer's own again after
  // every line. False when a write failed.
  bool put(std::uint64_t place, char*& at, char*& limit, PartBuffer& buffer, const WriteBehind& writer) const {
    const std::size_t length = places_.length(place);
    if (length < static_cast<std::size_t>(limit - at) && !IsLastLine(place)) [[likely]] {
      std::memcpy(at, places_.bytes(place), length);
      at += length;
      return true;
    }
    buffer.AdvanceTo(at);
    buffer.put(places_.bytes(place), length);
    if (IsLastLine(place) && !extra_.empty()) buffer.put(extra_.data(), extra_.size());
    if (writer.failed()) return false;  // looked at once a buffer
    at = buffer.cursor();
    limit = at + buffer.room();
    return true;
  }

  // The lines come from all over the input: ask for one that is wanted
  // soon, so that copying it does not wait on memory.
  void prefetch(std::uint64_t place) const {
    const char* line = places_.bytes(place);
    __builtin_prefetch(line);
    __builtin_prefetch(line + 64);
  }

  // The lines of [begin, end), places or records, in that order; false
  // when a write failed.
  template <typename Line>
  bool copy(const Line* begin, const Line* end, PartBuffer& buffer, const WriteBehind& writer) const {
    char* at = buffer.cursor();
    char* limit = at + buffer.room();
    for (const Line* r = begin; r != end; ++r) {
      if (end - r > kAhead) prefetch(PlaceOf(r[kAhead]));
      if (!put(PlaceOf(*r), at, limit, buffer, writer)) return false;
    }
    buffer.AdvanceTo(at);
    return true;
  }

 private:
  const Places& places_;
  std::size_t last_start_;
  std::string_view extra_;
};

}  // namespace velt::sortf
