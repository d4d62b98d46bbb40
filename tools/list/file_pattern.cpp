#include "file_pattern.h"

#include <algorithm>

#include "base/cp437.h"
#include "base/utf8.h"
#include "common/text/case_fold.h"
#include "text_search.h"

namespace velt::list {

namespace {

// The characters of the typed text, as code points.
std::u32string CharactersOf(std::string_view typed, bool typedUtf8) {
  std::u32string characters;
  for (std::size_t at = 0; at < typed.size();) {
    const auto byte = static_cast<unsigned char>(typed[at]);
    if (byte < 0x80) {
      characters.push_back(byte);
      ++at;
    } else if (typedUtf8) {
      const CodePoint c = DecodeUtf8(typed, at);
      characters.push_back(c.value);
      at += c.length;
    } else {
      characters.push_back(Cp437CodePoint(byte));
      ++at;
    }
  }
  return characters;
}

}  // namespace

FilePattern::FilePattern(std::string bytes, tools::Encoding reading) : bytes_(std::move(bytes)) {
  if (reading == tools::Encoding::Utf8 && !tools::IsAscii(bytes_)) folded_ = tools::CaseFolded(bytes_, reading);
}

bool FilePattern::SameInEveryReading(std::string_view typed) { return tools::IsAscii(typed); }

std::optional<FilePattern> FilePattern::Make(std::string_view typed, bool typedUtf8, tools::Encoding reading) {
  if (tools::IsAscii(typed)) return FilePattern(std::string(typed), reading);
  std::string bytes;
  for (const char32_t c : CharactersOf(typed, typedUtf8)) {
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
    } else if (reading == tools::Encoding::Utf8) {
      if (c == kReplacement) return std::nullopt;  // a byte the keyboard gave that starts no character
      AppendUtf8(bytes, c);
    } else {
      const int code = Cp437FromCodePoint(c);
      if (code < 0) return std::nullopt;
      bytes.push_back(static_cast<char>(code));
    }
  }
  return FilePattern(std::move(bytes), reading);
}

std::size_t FilePattern::Next(std::string_view text, std::size_t from) const {
  if (folded_.empty()) return FindFolded(text, bytes_, from);
  return tools::FindCaseFolded(text, folded_, from, tools::Encoding::Utf8);
}

// Characters found by their folds come only forwards: the last of those in
// the range is the one wanted.
std::size_t FilePattern::Previous(std::string_view text, std::size_t from, std::size_t before) const {
  if (folded_.empty()) return FindFoldedBackward(text, bytes_, from, before);
  const std::string_view range = text.substr(0, std::min(text.size(), before + MaxLength()));
  std::size_t last = std::string_view::npos;
  for (std::size_t at = Next(range, from); at < before; at = Next(range, at + 1)) last = at;
  return last;
}

std::size_t FilePattern::LengthAt(std::string_view text, std::size_t at) const {
  if (folded_.empty()) return bytes_.size();
  std::size_t end = at;
  for (std::size_t n = 0; n < folded_.size() && end < text.size(); ++n) end += DecodeUtf8(text, end).length;
  return end - at;
}

std::size_t FilePattern::MaxLength() const { return folded_.empty() ? bytes_.size() : 4 * folded_.size(); }

}  // namespace velt::list
