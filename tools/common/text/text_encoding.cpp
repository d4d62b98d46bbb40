#include "common/text/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/utf8.h"

namespace velt::tools {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace

// Runs of ASCII go a block of 32 bytes at a time; a block that holds more
// goes byte by byte, to its end, before the next block is tried whole.
TextScan ScanText(std::string_view bytes) {
  constexpr std::size_t kBlock = 32;
  TextScan scan;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    if (i + kBlock <= size) {
      std::uint64_t words[kBlock / 8];
      std::memcpy(words, p + i, kBlock);
      if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0) {
        i += kBlock;
        continue;
      }
    }
    for (const std::size_t stop = std::min(size, i + kBlock); i < stop;) {
      if (p[i] < 0x80) {
        ++i;
        continue;
      }
      scan.ascii = false;
      const std::size_t length = Utf8SequenceLength(p + i, size - i);
      if (length == 0) {
        scan.utf8 = false;
        return scan;
      }
      i += length;
    }
  }
  return scan;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace velt::tools
