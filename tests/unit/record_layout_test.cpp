// The record layout: the fields in column order with blanks between, and
// the sort switches checked against it.
#include "records/record_layout.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

// Checks that a sort switch of the form /+first,last names a record field only when both columns
// match, and that the field table is in order. These asserts stop the build, not just the test
// run, when a field's columns and its switch part ways.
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
  const Case cases[] = {{"/+1,24", true},   {"/+1,23", false},  {"/+2,24", false}, {"/+1", false},
                        {"/+1,24,", false}, {"/+1,24x", false}, {"+1,24", false},  {"/+,24", false},
                        {"/+01,24", true},  {"", false}};
  for (const Case& c : cases) EXPECT_EQ(SwitchNamesField(c.keySwitch, kUserField), c.names) << c.keySwitch;
}

TEST(RecordLayout, FieldsStandInColumnOrderWithBlanksBetween) {
  // Starts at 1 because each field is compared with the one before it: after a last column of 24
  // the next field may begin at 26 at the earliest.
  for (std::size_t i = 1; i < kRecordFields.size(); ++i)
    EXPECT_GT(kRecordFields[i].first, kRecordFields[i - 1].last + 1) << kRecordFields[i].name;
  EXPECT_EQ(kRecordWidth, kRecordFields.back().last);
}

}  // namespace
}  // namespace velt
