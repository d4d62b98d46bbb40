/*
 * Builds the ruler in layers: ticks first, then column numbers, then field names and marks, later
 * ones writing over earlier. The line is always built from column 1, whatever the scroll, and what
 * lies left of the view is cut off at the end.
 */
#include "common/records/record_ruler.h"

#include <string>

#include "records/record_layout.h"

namespace velt::tools {

namespace {

constexpr unsigned char kDot = 0xFA;  // ·, CP437's middle dot

// Whether the text's column `column` (from 1) lies under a field's name.
bool UnderAName(std::size_t column) {
  for (const RecordField& field : kRecordFields) {
    const auto first = static_cast<std::size_t>(field.first);
    if (column >= first && column < first + field.name.size()) return true;
  }
  return false;
}

}  // namespace

std::vector<RulerCell> RecordRuler(std::size_t left, std::size_t width) {
  // Columns from 1 to the last one shown; a number may start left of it.
  const std::size_t last = left + width;
  // Cell 0 is a spare, so that a column's number is its index.
  std::vector<RulerCell> line(last + 1);
  for (std::size_t column = 1; column <= last; ++column) line[column].code = column % 5 == 0 ? '+' : kDot;
  for (std::size_t column = 10; column <= last; column += 10) {
    const std::string number = std::to_string(column);
    // Number 10 starts at column 9 to end on 10; if any digit would lie under a name, the number
    // is left out whole and the ticks stay.
    const std::size_t first = column - number.size() + 1;
    bool free = true;
    for (std::size_t c = first; c <= column; ++c) free = free && !UnderAName(c);
    if (!free) continue;
    for (std::size_t k = 0; k < number.size(); ++k) line[first + k].code = static_cast<unsigned char>(number[k]);
  }
  for (const RecordField& field : kRecordFields) {
    for (std::size_t k = 0; k < field.name.size() && field.first + k <= last; ++k)
      line[field.first + k].code = static_cast<unsigned char>(field.name[k]);
    for (auto c = static_cast<std::size_t>(field.first); c <= static_cast<std::size_t>(field.last) && c <= last; ++c)
      line[c].inField = true;
  }
  return {line.begin() + static_cast<std::ptrdiff_t>(left) + 1, line.end()};
}

}  // namespace velt::tools
