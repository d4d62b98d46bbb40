#pragma once
// The ruler over a file of records, as list and ed show it: each field's
// name over its first columns and its columns marked, and between and after the names the
// column numbers, a tick at every fifth column and the number at every
// tenth, ending on its column.  The fields' columns come from the record
// layout; the ruler scrolls sideways with the text.
#include <cstddef>
#include <vector>

namespace velt::tools {

struct RulerCell {
  unsigned char code = ' ';  // CP437
  bool inField = false;      // one of a field's columns
};

// The cells of the text's columns [left, left + width), counted from 0.
std::vector<RulerCell> RecordRuler(std::size_t left, std::size_t width);

}  // namespace velt::tools
