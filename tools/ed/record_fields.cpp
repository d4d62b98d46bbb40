/*
 * Finds the record field at a column by searching a small table of ranges.
 */
#include "record_fields.h"

#include <array>

namespace velt::ed {

namespace {
constexpr std::array<RecordField, 5> kFields{{
    {"User name", 1, 24},
    {"Network", 26, 36},
    {"Cable", 50, 53},
    {"Port", 56, 58},
    {"Department", 68, 78},
}};
}  // namespace

const RecordField* FieldAtColumn(long column) {
  // Both ends count: 24 is still "User name", 25 gives null.
  for (const RecordField& field : kFields)
    if (column >= field.first && column <= field.last) return &field;
  return nullptr;
}

}  // namespace velt::ed
