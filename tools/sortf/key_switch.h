// The sort key of sortf: the columns named by a switch "/+first,last" or
// "/+first" (to the end of the line), whether letters fold to capitals, and
// the reading of the file the columns are counted in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/text_encoding.h"

namespace velt::sortf {

struct KeySpec {
  std::size_t first = 1;  // 1-based first column
  std::size_t last = 0;   // 1-based last column; 0: to the end of the line
  bool fold = true;       // a to z compare as A to Z
  // UTF-8: columns count characters, and every small letter with a capital
  // folds; PC text: one byte a column, as the switch has always meant.
  tools::Encoding encoding = tools::Encoding::PcText;

  bool ToEnd() const { return last == 0; }
  // The key's width in columns; 0 when it runs to the end of the line.
  std::size_t width() const { return ToEnd() ? 0 : last - first + 1; }
};

// Parses "/+first,last" or "/+first"; nullopt for anything else.
std::optional<KeySpec> ParseKeySwitch(std::string_view text);

// "columns 1 to 24", "column 7", "columns 50 to the end of the line".
std::string DescribeColumns(const KeySpec& key);

}  // namespace velt::sortf
