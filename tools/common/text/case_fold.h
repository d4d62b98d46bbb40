#pragma once
// Letters of either case alike, in the reading of a file: PC text folds
// its bytes through code page 437's pairs, UTF-8 its code points through
// the simple upper-case mapping (é as É; ß has no capital of its own and
// stays).  Finding a text without regard to case compares through this.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/cp437_case.h"
#include "common/text/text_encoding.h"
#include "common/text/unicode_properties.h"

namespace velt::tools {

// `c` is a byte in PC text, a code point in UTF-8.
inline char32_t CaseFolded(char32_t c, Encoding encoding) {
  if (encoding == Encoding::PcText) return kCp437Upper[c & 0xFF];
  return SimpleUpper(c);
}

// The text's characters (bytes or code points) with their case folded.
std::u32string CaseFolded(std::string_view text, Encoding encoding);

// The first byte at or after `from` where a text whose case-folded
// characters are `folded` stands in `text`, or npos; in UTF-8 only the
// start of a code point counts.  An empty `folded` is never found.
std::size_t FindCaseFolded(std::string_view text, std::u32string_view folded, std::size_t from, Encoding encoding);

}  // namespace velt::tools
