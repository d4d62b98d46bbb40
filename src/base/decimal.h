#pragma once
// The decimal digits of a number in an escape sequence: a row or column,
// an SGR code, a colour channel; all from 0 to 999.
#include <string>

namespace velt {

inline void AppendDecimal(std::string& out, int n) {
  if (n >= 100) out.push_back(static_cast<char>('0' + n / 100 % 10));
  if (n >= 10) out.push_back(static_cast<char>('0' + n / 10 % 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

}  // namespace velt
