#pragma once
// One line of the line table in 12 bytes, so that the lines of a large file
// weigh little beside its bytes: a tenth more for 79-byte records.  An
// unedited line is where it lies in the file's bytes; an edited one is the
// index of its own string.  Starts and lengths have 45 bits, for files of up
// to 32 TiB.
#include <cstddef>
#include <cstdint>

namespace velt::ed {

// A line's ending, kept per line; only the last line may have none.
enum class Ending : std::uint8_t { None, Lf, CrLf };

class LineEntry {
 public:
  // An empty unedited line at the start, without an ending.
  LineEntry() = default;
  LineEntry(std::size_t start, std::size_t length, Ending ending)
      : low_(static_cast<std::uint32_t>(start)),
        length_(static_cast<std::uint32_t>(length)),
        high_(High(start) | High(length) << kHighBits | EndingBits(ending)) {}
  static LineEntry Edited(std::int32_t own, Ending ending) {
    LineEntry line;
    line.low_ = static_cast<std::uint32_t>(own);
    line.high_ = kEdited | EndingBits(ending);
    return line;
  }

  bool edited() const { return (high_ & kEdited) != 0; }
  std::int32_t own() const { return static_cast<std::int32_t>(low_); }  // when edited
  std::size_t start() const { return low_ | std::size_t{high_ & kHighMask} << 32; }
  std::size_t length() const { return length_ | std::size_t{high_ >> kHighBits & kHighMask} << 32; }
  Ending ending() const { return static_cast<Ending>(high_ >> kEndingShift); }
  void SetEnding(Ending ending) { high_ = (high_ & ~(3u << kEndingShift)) | EndingBits(ending); }

 private:
  static constexpr int kHighBits = 13;
  static constexpr std::uint32_t kHighMask = (1u << kHighBits) - 1;
  static constexpr std::uint32_t kEdited = 1u << (2 * kHighBits);
  static constexpr int kEndingShift = 30;
  static std::uint32_t High(std::size_t n) { return static_cast<std::uint32_t>(n >> 32) & kHighMask; }
  static std::uint32_t EndingBits(Ending ending) { return static_cast<std::uint32_t>(ending) << kEndingShift; }

  std::uint32_t low_ = 0;     // the start's low 32 bits, or the index of the edited line's string
  std::uint32_t length_ = 0;  // the length's low 32 bits
  std::uint32_t high_ = 0;    // the start's bits 32-44, the length's, edited, the ending
};

static_assert(sizeof(LineEntry) == 12);

}  // namespace velt::ed
