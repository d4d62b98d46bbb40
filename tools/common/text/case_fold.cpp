#include "common/text/case_fold.h"

#include "base/utf8.h"

namespace velt::tools {

namespace {

CodePoint CharacterAt(std::string_view text, std::size_t at, Encoding encoding) {
  if (encoding == Encoding::PcText) return {static_cast<unsigned char>(text[at]), 1};
  return DecodeUtf8(text, at);
}

bool IsCodePointStart(std::string_view text, std::size_t at, Encoding encoding) {
  return encoding == Encoding::PcText || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// Whether the folded characters stand at `at`.
bool StandsAt(std::string_view text, std::size_t at, std::u32string_view folded, Encoding encoding) {
  for (const char32_t want : folded) {
    if (at >= text.size()) return false;
    const CodePoint c = CharacterAt(text, at, encoding);
    if (CaseFolded(c.value, encoding) != want) return false;
    at += c.length;
  }
  return true;
}

}  // namespace

std::u32string CaseFolded(std::string_view text, Encoding encoding) {
  std::u32string folded;
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint c = CharacterAt(text, at, encoding);
    folded.push_back(CaseFolded(c.value, encoding));
    at += c.length;
  }
  return folded;
}

// A folded character takes at least one byte, so a text shorter in bytes
// than the needle in characters cannot hold it.
std::size_t FindCaseFolded(std::string_view text, std::u32string_view folded, std::size_t from, Encoding encoding) {
  if (folded.empty() || folded.size() > text.size()) return std::string_view::npos;
  const std::size_t last = text.size() - folded.size();
  for (std::size_t at = from; at <= last; ++at) {
    if (IsCodePointStart(text, at, encoding) && StandsAt(text, at, folded, encoding)) return at;
  }
  return std::string_view::npos;
}

}  // namespace velt::tools
