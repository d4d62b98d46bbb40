#pragma once
// The letters of PC text (code page 437) without regard to case: a to z and
// the accented letters that have both cases fold to their capitals, every
// other byte stays.  Finding a text in either case compares through this.
#include <array>
#include <cstddef>

#include "base/ascii_case.h"

namespace velt::tools {

namespace cp437_case_detail {

// Lower- and upper-case pairs of code page 437: c-cedilla, u-umlaut,
// e-acute, a-umlaut, a-ring, ae, o-umlaut, n-tilde.
inline constexpr std::array<std::array<unsigned char, 2>, 8> kAccentedPairs{{
    // clang-format off
    {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
    {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},
    // clang-format on
}};

constexpr std::array<unsigned char, 256> MakeTable() {
  std::array<unsigned char, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<unsigned char>(AsciiUpper(static_cast<char>(i)));
  for (const auto& pair : kAccentedPairs) table[pair[0]] = pair[1];
  return table;
}

}  // namespace cp437_case_detail

// Each byte's capital, indexed by the byte.
inline constexpr std::array<unsigned char, 256> kCp437Upper = cp437_case_detail::MakeTable();

constexpr unsigned char Cp437Upper(char ch) { return kCp437Upper[static_cast<unsigned char>(ch)]; }

}  // namespace velt::tools
