// sample: `sample N [SEED]` writes N master-file records to standard output.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "common/program_entry.h"
#include "sample_records.h"

namespace {

constexpr velt::tools::Program kSample{"sample", "sample N [SEED]  (N records to standard output)"};

template <typename T>
bool parse_number(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

int run(const velt::tools::Arguments& args) {
  std::size_t count = 0;
  std::uint64_t seed = 1;
  if (args.empty() || args.size() > 2 || !parse_number(args[0], count) ||
      (args.size() == 2 && !parse_number(args[1], seed))) {
    return velt::tools::WrongUse(kSample);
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

}  // namespace

int main(int argc, char** argv) { return velt::tools::RunProgram(kSample, argc, argv, run); }
