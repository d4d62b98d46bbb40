// sample: `sample N [SEED]` writes N master-file records to standard output.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "sample_records.h"

namespace {

template <typename T>
bool parse_number(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  std::uint64_t seed = 1;
  if (argc < 2 || argc > 3 || !parse_number(argv[1], count) || (argc == 3 && !parse_number(argv[2], seed))) {
    std::cerr << "usage: sample N [SEED]  (N records to standard output)\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  velt::sample::write_records(std::cout, count, seed);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "sample: cannot write the records\n";
    return 1;
  }
  return 0;
}
