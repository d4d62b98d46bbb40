// The sorting engine of sortf: the lines of a buffer in ascending order of a
// key, stable, every line with its bytes and its ending. Several threads
// sort and gather the output; one writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/status.h"
#include "key_switch.h"

namespace velt::sortf {

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Called once, before any write, with the size the output will have.
  virtual Status prepare(std::uint64_t total_bytes) = 0;
  // Writes bytes at an offset; the parts come in any order, from one thread.
  virtual Status WriteAt(std::uint64_t offset, const char* bytes, std::size_t count) = 0;
};

// How many threads a sort of `bytes` bytes is worth, given `cpus` processors.
unsigned ChooseThreads(std::size_t bytes, unsigned cpus);

struct SortOutcome {
  std::size_t records = 0;
  Status written;  // the sink's failure when it refused a write
};

// By the columns in key.encoding's reading.
SortOutcome SortLines(std::string_view data, const KeySpec& key, unsigned threads, OutputSink& sink);

// In the input's own reading, by the one rule of tools/common: as PC text,
// unless it reads as UTF-8 (then the columns count characters).
SortOutcome SortLinesInItsReading(std::string_view data, KeySpec key, unsigned threads, OutputSink& sink);

// The same into a string, for callers that want the bytes.
std::string SortLinesToString(std::string_view data, const KeySpec& key, unsigned threads);

}  // namespace velt::sortf
