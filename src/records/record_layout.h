#pragma once
// The master file's record: one network user a line, the five key fields at
// fixed columns with blanks between.  The sample data are written to it, the
// editor names the field under its cursor from it, and the sort switches of
// the file family must agree with it.  Nothing of the project is included
// here, so that every folder may use it.
#include <array>
#include <cstddef>
#include <string_view>

namespace velt {

struct RecordField {
  std::string_view name;  // as the editor's status line names it
  int first;              // columns counted from 1
  int last;
  constexpr int width() const { return last - first + 1; }
};

inline constexpr RecordField kUserField{"User name", 1, 24};
inline constexpr RecordField kNetworkField{"Network", 26, 36};
inline constexpr RecordField kCableField{"Cable", 50, 53};
inline constexpr RecordField kPortField{"Port", 56, 58};
inline constexpr RecordField kDepartmentField{"Department", 68, 78};

// In the order of their columns.
inline constexpr std::array<RecordField, 5> kRecordFields{kUserField, kNetworkField, kCableField, kPortField,
                                                          kDepartmentField};

// A record's columns; nothing stands after the last field.
inline constexpr int kRecordWidth = kDepartmentField.last;

// The field of a 1-based column, or null between and beyond the fields;
// the fields found by column or by name are those of kRecordFields.
constexpr const RecordField* FieldAtColumn(long column) {
  for (const RecordField& field : kRecordFields)
    if (column >= field.first && column <= field.last) return &field;
  return nullptr;
}

// The columns after the last field go on for as long as a line does.
inline constexpr long kNoLastColumn = -1;

// A run of a record's columns that belong together: a field, or the
// columns between two fields or after the last.  What stands between and
// beyond the fields means nothing to VELT, but a user's file may hold text
// there: those runs are regions of their own, never wrong.
struct RecordRegion {
  const RecordField* field;  // null between and beyond the fields
  long first;                // columns counted from 1
  long last;                 // kNoLastColumn for the region after the last field
  constexpr bool Holds(long column) const { return column >= first && (last == kNoLastColumn || column <= last); }
};

// The region of a 1-based column: the one place that says which columns
// are which field and which lie between them.
constexpr RecordRegion RegionAtColumn(long column) {
  long first = 1;
  for (const RecordField& field : kRecordFields) {
    if (column < field.first) return {nullptr, first, field.first - 1};
    if (column <= field.last) return {&field, field.first, field.last};
    first = field.last + 1;
  }
  return {nullptr, first, kNoLastColumn};
}

// The names a search may give a field by ("port:048"), in lower case; they
// are taken without regard to case.
struct FieldName {
  std::string_view name;
  const RecordField* field;
};

inline constexpr std::array<FieldName, 7> kFieldNames{{{"user", &kRecordFields[0]},
                                                       {"net", &kRecordFields[1]},
                                                       {"network", &kRecordFields[1]},
                                                       {"cable", &kRecordFields[2]},
                                                       {"port", &kRecordFields[3]},
                                                       {"dept", &kRecordFields[4]},
                                                       {"department", &kRecordFields[4]}}};

// The field that `name` names, in either case; null for none.
constexpr const RecordField* FieldNamed(std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const FieldName& known : kFieldNames) {
    if (known.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(name[i]) == known.name[i];
    if (same) return known.field;
  }
  return nullptr;
}

namespace record_layout_detail {

// The number that `text` starts with, and the rest after it; -1 when it
// does not start with a digit.
constexpr int LeadingNumber(std::string_view& text) {
  int value = -1;
  while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    value = (value < 0 ? 0 : value * 10) + (text.front() - '0');
    text.remove_prefix(1);
  }
  return value;
}

}  // namespace record_layout_detail

// Whether a sort switch "/+first,last" names exactly the columns of `field`,
// so that a table of switches can be checked against the layout when it is
// compiled.
constexpr bool SwitchNamesField(std::string_view keySwitch, const RecordField& field) {
  if (!keySwitch.starts_with("/+")) return false;
  keySwitch.remove_prefix(2);
  const int first = record_layout_detail::LeadingNumber(keySwitch);
  if (!keySwitch.starts_with(",")) return false;
  keySwitch.remove_prefix(1);
  const int last = record_layout_detail::LeadingNumber(keySwitch);
  return keySwitch.empty() && first == field.first && last == field.last;
}

}  // namespace velt
