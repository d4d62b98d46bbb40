// libFuzzer target for the key decoder: any bytes end in keys or nothing,
// keys are only what the PC keyboard could deliver, and the bytes decode the
// same however they are split.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

using velt::KeyDecoder;
using Millis = KeyDecoder::Millis;

const std::set<unsigned char> kScans = {3,  15, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                        75, 77, 79, 80, 81, 82, 83, 117, 119, 133, 134};

void Check(bool ok) {
  if (!ok) std::abort();
}

std::vector<std::string> Decode(std::string_view input, bool utf8, std::uint8_t seed) {
  KeyDecoder d(utf8);
  std::vector<std::string> keys;
  std::size_t at = 0;
  std::uint32_t state = seed;
  while (at < input.size()) {
    state = state * 1103515245u + 12345u;
    const std::size_t chunk = seed == 0 ? input.size() : 1 + (state >> 16) % 7;
    d.Feed(input.substr(at, chunk), Millis(0));
    at += chunk;
    while (auto key = d.Next(Millis(0))) keys.push_back(*key);
    Check(keys.size() <= input.size());
  }
  while (auto key = d.Next(Millis(1000))) keys.push_back(*key);
  Check(!d.Deadline());  // nothing left waiting
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t seed = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  for (bool utf8 : {true, false}) {
    const std::vector<std::string> whole = Decode(input, utf8, 0);
    Check(whole.size() <= input.size());
    for (const std::string& key : whole) {
      Check(key.size() == 1 || key.size() == 2);
      if (key.size() == 2) Check(key[0] == '\0' && kScans.count(static_cast<unsigned char>(key[1])) == 1);
    }
    Check(Decode(input, utf8, static_cast<std::uint8_t>(seed | 1)) == whole);
  }
  return 0;
}
