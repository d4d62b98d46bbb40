#pragma once
// The characters of a line in the reading of its file, and the columns
// they stand in: in PC text one byte is one character; in UTF-8 one code
// point with the combining marks that follow it (a byte that starts no
// well-formed sequence is a character of its own).  Column n is the n-th
// character from 0; past the end of the line the columns go on as blanks.
#include <cstddef>
#include <string_view>

#include "base/utf8.h"
#include "common/text/text_encoding.h"
#include "common/text/unicode_properties.h"

namespace velt::tools {

// Where the character that starts at byte `at` (< line.size()) ends.
inline std::size_t CharacterEnd(std::string_view line, std::size_t at, Encoding encoding) {
  if (encoding == Encoding::PcText) return at + 1;
  std::size_t end = at + DecodeUtf8(line, at).length;
  // Every combining mark lies at U+0300 or above, whose first byte is 0xCC or more.
  while (end < line.size() && static_cast<unsigned char>(line[end]) >= 0xCC) {
    const CodePoint next = DecodeUtf8(line, end);
    if (!IsCombining(next.value)) break;
    end += next.length;
  }
  return end;
}

struct ColumnPlace {
  std::size_t byte = 0;    // where the column's character starts; the line's size past its end
  std::size_t beyond = 0;  // how many columns past the line's end the column is
};

// Where column `column` stands in `line`.  Reads the line only as far as
// that column.
ColumnPlace LocateColumn(std::string_view line, std::size_t column, Encoding encoding);

// How many characters the line has.
std::size_t ColumnCount(std::string_view line, Encoding encoding);

// The column of the character that holds byte `byte`; the line's count of
// characters when `byte` is its size or more.
std::size_t ColumnOfByte(std::string_view line, std::size_t byte, Encoding encoding);

}  // namespace velt::tools
