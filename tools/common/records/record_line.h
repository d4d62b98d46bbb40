#pragma once
// One line of a record file as the record check reads it.  Columns count
// characters in the file's reading (common/text_characters.h), as sortf's
// key columns and ed's cursor do: a byte of PC text, a UTF-8 character with
// its combining marks.  A tab is one column, the character it is, and not
// a blank: only the space is.  The user name is the text of the user
// field's columns without the blanks after it, its letters in either case
// alike (as sortf and find take them).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text/text_encoding.h"
#include "records/record_layout.h"

namespace velt::tools {

// Columns past this one are not looked at one by one; a line that reaches
// it counts as this long.  A record is 78 columns.
inline constexpr std::size_t kShapeColumns = 1024;
// The user name's columns.
inline constexpr auto kNameColumns = static_cast<std::size_t>(kUserField.last);

// A user name by two hashes of its folded text, 96 bits together: two
// different names share both less often than once in 10^15 checks of a
// file of ten million names.
struct NameKey {
  std::uint64_t hash = 0;
  std::uint32_t check = 0;
  bool operator==(const NameKey&) const = default;
  auto operator<=>(const NameKey&) const = default;
};

// Calls `column(c)` for each column c (from 0, below kShapeColumns) that
// holds a character other than a space; returns how many columns the line
// has, at most kShapeColumns.
template <class Column>
std::size_t EachFilledColumn(std::string_view line, Encoding encoding, Column&& column);

// The line's user name, or nothing when its columns are blank.
struct UserName {
  bool empty = true;
  NameKey key{};
};
UserName UserNameOf(std::string_view line, Encoding encoding);

// Whether the line has a byte beyond ASCII, where its columns are not its bytes.
bool BeyondAscii(std::string_view line);

// ---------------------------------------------------------------------

std::size_t NextCharacter(std::string_view line, std::size_t at, Encoding encoding);

template <class Column>
std::size_t EachFilledColumn(std::string_view line, Encoding encoding, Column&& column) {
  if (encoding == Encoding::PcText || !BeyondAscii(line)) {
    const std::size_t columns = line.size() < kShapeColumns ? line.size() : kShapeColumns;
    for (std::size_t c = 0; c < columns; ++c)
      if (line[c] != ' ') column(c);
    return columns;
  }
  std::size_t c = 0;
  for (std::size_t at = 0; at < line.size() && c < kShapeColumns; ++c) {
    if (line[at] != ' ') column(c);
    at = NextCharacter(line, at, encoding);
  }
  return c;
}

}  // namespace velt::tools
