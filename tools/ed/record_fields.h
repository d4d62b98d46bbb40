#pragma once
// The master file's records keep their fields at fixed columns; the status
// line names the field that the cursor's column lies in.
#include <string_view>

namespace velt::ed {

struct RecordField {
  std::string_view name;
  int first;  // columns counted from 1
  int last;
};

// The field of a 1-based column, or null between and beyond the fields.
const RecordField* FieldAtColumn(long column);

}  // namespace velt::ed
