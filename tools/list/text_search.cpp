#include "text_search.h"

#include <array>
#include <string>

#include "common/cp437_case.h"

namespace velt::list {

namespace {

// The fold of code page 437, as the editor's find has it.
constexpr const std::array<unsigned char, 256>& kFold = tools::kCp437Upper;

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
