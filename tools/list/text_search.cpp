#include "list/text_search.h"

#include <array>
#include <string>

namespace velt::list {

namespace {

// Lower- and upper-case pairs of CP437: c-cedilla, u-umlaut, e-acute,
// a-umlaut, a-ring, ae, o-umlaut, n-tilde.
constexpr std::array<std::array<unsigned char, 2>, 8> kAccentedPairs{{
    {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
    {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},
}};

constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'a' + 'A');
  for (const auto& pair : kAccentedPairs) table[pair[0]] = pair[1];
  return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

}  // namespace

unsigned char FoldCase(unsigned char ch) { return kFold[ch]; }

std::size_t FindFolded(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
  std::string folded(needle);
  for (char& ch : folded) ch = static_cast<char>(kFold[static_cast<unsigned char>(ch)]);
  const auto first = static_cast<unsigned char>(folded[0]);
  const std::size_t last = text.size() - folded.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = from; i <= last; ++i) {
    if (kFold[bytes[i]] != first) continue;
    std::size_t k = 1;
    while (k < folded.size() && kFold[bytes[i + k]] == static_cast<unsigned char>(folded[k])) ++k;
    if (k == folded.size()) return i;
  }
  return std::string_view::npos;
}

}  // namespace velt::list
