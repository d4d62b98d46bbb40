#include "common/records/record_line.h"

#include <cstring>

#include "base/utf8.h"
#include "common/text/case_fold.h"
#include "common/text/cp437_case.h"
#include "common/text/text_characters.h"

namespace velt::tools {

namespace {

std::uint64_t Mixed(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDULL;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ULL;
  return x ^ (x >> 33);
}

// Eight bytes at a time, each word folded in by a multiply; the length
// goes in first so that trailing zeros tell.
NameKey KeyOf(const unsigned char* bytes, std::size_t size) {
  std::uint64_t a = 0x9E3779B97F4A7C15ULL ^ size;
  std::uint64_t b = 0xD6E8FEB86659FD93ULL + size;
  for (std::size_t at = 0; at < size; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, size - at < 8 ? size - at : 8);
    a = (a ^ word) * 0x9FB21C651E98DF25ULL;
    a ^= a >> 29;
    b = (b + word) * 0xC2B2AE3D27D4EB4FULL;
    b ^= b >> 31;
  }
  return {Mixed(a), static_cast<std::uint32_t>(Mixed(b ^ 0x165667B19E3779F9ULL))};
}

// The name in one byte a column, folded; blanks after it dropped.  In a
// UTF-8 file such a name is ASCII, which folds alike in both readings.
UserName ByteName(std::string_view line) {
  unsigned char folded[kNameColumns];
  const std::size_t columns = line.size() < kNameColumns ? line.size() : kNameColumns;
  std::size_t size = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    const auto ch = static_cast<unsigned char>(line[c]);
    folded[c] = kCp437Upper[ch];
    if (ch != ' ') size = c + 1;
  }
  if (size == 0) return {};
  return {false, KeyOf(folded, size)};
}

// The name's code points, folded, as the bytes of their values.
UserName CharacterName(std::string_view line, Encoding encoding) {
  char32_t folded[kNameColumns * 4];  // a character's marks come with it
  std::size_t count = 0;
  std::size_t size = 0;
  std::size_t at = 0;
  for (std::size_t c = 0; c < kNameColumns && at < line.size(); ++c) {
    const std::size_t end = CharacterEnd(line, at, encoding);
    for (std::size_t p = at; p < end && count < std::size(folded);) {
      const CodePoint point = DecodeUtf8(line, p);
      folded[count++] = CaseFolded(point.value, encoding);
      p += point.length;
    }
    if (line[at] != ' ') size = count;
    at = end;
  }
  if (size == 0) return {};
  return {false, KeyOf(reinterpret_cast<const unsigned char*>(folded), size * sizeof(char32_t))};
}

}  // namespace

bool BeyondAscii(std::string_view line) {
  std::size_t at = 0;
  std::uint64_t any = 0;
  for (; at + 8 <= line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, 8);
    any |= word;
  }
  for (; at < line.size(); ++at) any |= static_cast<unsigned char>(line[at]);
  return (any & 0x8080808080808080ULL) != 0;
}

std::size_t NextCharacter(std::string_view line, std::size_t at, Encoding encoding) {
  return CharacterEnd(line, at, encoding);
}

UserName UserNameOf(std::string_view line, Encoding encoding) {
  const std::string_view columns = line.substr(0, kNameColumns * 4);
  if (encoding == Encoding::PcText || !BeyondAscii(line.substr(0, kNameColumns))) return ByteName(line);
  return CharacterName(columns, encoding);
}

}  // namespace velt::tools
