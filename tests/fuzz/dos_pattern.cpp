// libFuzzer target for DOS patterns: any pattern matches any name exactly
// when a plain dynamic-programming matcher says it does, in both of the
// ways names are compared.  The bytes are the pattern, a NUL, the name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/dos/dos_pattern.h"

namespace {

using velt::tools::NameCase;

void Check(bool ok) {
  if (!ok) std::abort();
}

char Folded(char c, NameCase name_case) {
  return name_case == NameCase::Blind && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// matches[p][n]: whether pattern[p..] matches name[n..].
bool ReferenceMatch(std::string_view pattern, std::string_view name, NameCase name_case) {
  const std::size_t columns = name.size() + 1;
  std::vector<char> matches((pattern.size() + 1) * columns, 0);
  const auto at = [&](std::size_t p, std::size_t n) -> char& { return matches[p * columns + n]; };
  at(pattern.size(), name.size()) = 1;
  for (std::size_t p = pattern.size(); p-- > 0;) {
    for (std::size_t n = name.size() + 1; n-- > 0;) {
      const char c = pattern[p];
      if (c == '*') {
        at(p, n) = at(p + 1, n) || (n < name.size() && at(p, n + 1));
      } else if (n < name.size() && (c == '?' || Folded(c, name_case) == Folded(name[n], name_case))) {
        at(p, n) = at(p + 1, n + 1);
      }
    }
  }
  return at(0, 0) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = bytes.find('\0');
  const std::string_view pattern = bytes.substr(0, cut);
  const std::string_view name = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
  for (NameCase name_case : {NameCase::AsWritten, NameCase::Blind}) {
    Check(velt::tools::MatchesDosPattern(pattern, name, name_case) == ReferenceMatch(pattern, name, name_case));
  }
  return 0;
}
