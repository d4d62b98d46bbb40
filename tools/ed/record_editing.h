#pragma once
// Editing a record so that the later fields never move: in insert mode a
// character typed inside a field (or inside a region between fields)
// shifts only the rest of that region, taking a blank from its end, and a
// character deleted pulls only the rest of the region over, leaving a blank
// at its end.  A region that has no blank to give refuses the character.
// Where the line ends inside the region, before its last column, nothing
// after it can move, and editing works as in any file; so it does in the
// region after the last field, which has no end.  Columns are characters of
// the file's reading, counted from 0.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/text_encoding.h"

namespace velt::ed {

// What a key does to the line.
struct RecordEdit {
  enum Kind {
    kAsUsual,  // as in any file
    kChange,   // `count` bytes at byte `at` become `bytes`
    kFull,     // refused: the region has no blank to give
  };
  Kind kind = kAsUsual;
  std::size_t at = 0;
  std::size_t count = 0;
  std::string bytes{};
};

// Typing `text`, which takes `columns` columns (0 for a combining mark that
// goes with the character before), at column `column`, in insert mode.
RecordEdit TypeInRecord(std::string_view line, std::size_t column, std::string_view text, std::size_t columns,
                        tools::Encoding encoding);

// Deleting the character at column `column`: Del there, Backspace after it.
RecordEdit DeleteInRecord(std::string_view line, std::size_t column, tools::Encoding encoding);

// Where Tab and Shift-Tab go: the first column of the next field after
// `column`, or of the last field before it; nothing past the last field or
// before the first.
std::optional<std::size_t> NextFieldStart(std::size_t column);
std::optional<std::size_t> PreviousFieldStart(std::size_t column);

}  // namespace velt::ed
