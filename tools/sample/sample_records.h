// Realistic master-file records for the demo and the benchmarks, each field
// at the columns of records/record_layout.h, blanks between. The same seed
// gives the same records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velt::sample {

// A small generator whose sequence is fixed by this code alone, so that a
// seed means the same records on every system.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A value in [0, bound).
  std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

 private:
  std::uint64_t state_;
};

// One record of kRecordWidth characters, without a line ending.
std::string MakeRecord(SplitMix64& random);

// `count` records, each ending in LF, handed to `put` in blocks; stops and
// returns false when `put` does.
bool WriteRecords(std::size_t count, std::uint64_t seed, const std::function<bool(std::string_view)>& put);

}  // namespace velt::sample
