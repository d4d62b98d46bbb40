// The record layout: the fields in column order with blanks between, and
// the sort switches checked against it.
#include "records/record_layout.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

// Checks the columns of the record fields against the sort switches, the gaps between the fields
// and the fields' names. The static_asserts stop the build when a field's columns move and its
// switch does not. The tests take columns as counted from 1 with both ends included, and a null
// field means none; First turns a field into its first column so that a failure prints a number
// and not an address.
static_assert(SwitchNamesField("/+1,24", kUserField));
static_assert(SwitchNamesField("/+26,36", kNetworkField));
static_assert(SwitchNamesField("/+50,53", kCableField));
static_assert(SwitchNamesField("/+56,58", kPortField));
static_assert(SwitchNamesField("/+68,78", kDepartmentField));

TEST(RecordLayout, ASwitchNamesAFieldOnlyWhenItNamesExactlyItsColumns) {
  struct Case {
    const char* keySwitch;
    bool names;
  };
  // The numbers are compared by value, so "/+01,24" passes, but the form is strict: both numbers
  // must be there and nothing may follow the second.
  const Case cases[] = {{"/+1,24", true},   {"/+1,23", false}, {"/+2,24", false}, {"/+1", false},    {"/+1,24,", false},
                        {"/+1,24x", false}, {"+1,24", false},  {"/+,24", false},  {"/+01,24", true}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(SwitchNamesField(c.keySwitch, kUserField), c.names) << c.keySwitch;
}

TEST(RecordLayout, FieldsStandInColumnOrderWithBlanksBetween) {
  // Greater than last + 1 leaves at least one blank column: after 24 the next field may start at
  // 26, not at 25.
  for (std::size_t i = 1; i < kRecordFields.size(); ++i)
    EXPECT_GT(kRecordFields[i].first, kRecordFields[i - 1].last + 1) << kRecordFields[i].name;
  // Columns count from 1, so the last field's last column, 78, is also the width.
  EXPECT_EQ(kRecordWidth, kRecordFields.back().last);
}

// A field by its first column; 0 for none.
int First(const RecordField* field) { return field == nullptr ? 0 : field->first; }

// Every column is in one region: a field, or the run between two fields or
// after the last, which never ends.
TEST(RecordLayout, EveryColumnIsInOneRegion) {
  struct Case {
    long column;
    const RecordField* field;
    long first, last;
  };
  // Both edges of a field are tried along with the columns beside them: 24 is still the user
  // field, 25 is a gap one column wide, and 26 begins the network field.
  const Case cases[] = {
      {1, &kUserField, 1, 24},
      {24, &kUserField, 1, 24},
      {25, nullptr, 25, 25},
      {26, &kNetworkField, 26, 36},
      {36, &kNetworkField, 26, 36},
      {37, nullptr, 37, 49},
      {49, nullptr, 37, 49},
      {50, &kCableField, 50, 53},
      {53, &kCableField, 50, 53},
      {54, nullptr, 54, 55},
      {55, nullptr, 54, 55},
      {56, &kPortField, 56, 58},
      {59, nullptr, 59, 67},
      {67, nullptr, 59, 67},
      {68, &kDepartmentField, 68, 78},
      {78, &kDepartmentField, 68, 78},
      {79, nullptr, 79, kNoLastColumn},
      {100000, nullptr, 79, kNoLastColumn},
  };
  for (const Case& c : cases) {
    const RecordRegion region = RegionAtColumn(c.column);
    EXPECT_EQ(First(region.field), First(c.field)) << c.column;
    EXPECT_EQ(region.first, c.first) << c.column;
    EXPECT_EQ(region.last, c.last) << c.column;
    EXPECT_TRUE(region.Holds(c.column)) << c.column;
    // The two lookups must agree, and in a gap both give null.
    EXPECT_EQ(region.field, FieldAtColumn(c.column)) << c.column;
  }
}

TEST(RecordLayout, FieldsAreNamedShortOrLongInEitherCase) {
  struct Case {
    const char* name;
    const RecordField* field;
  };
  // Only a whole name counts: "por" and "ports" are near "port" and still name nothing.
  const Case cases[] = {{"user", &kUserField},
                        {"USER", &kUserField},
                        {"net", &kNetworkField},
                        {"Network", &kNetworkField},
                        {"cable", &kCableField},
                        {"Port", &kPortField},
                        {"dept", &kDepartmentField},
                        {"DEPARTMENT", &kDepartmentField},
                        {"ports", nullptr},
                        {"por", nullptr},
                        {"", nullptr},
                        {"user name", nullptr},
                        {"http", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(First(FieldNamed(c.name)), First(c.field)) << c.name;
}

}  // namespace
}  // namespace velt
