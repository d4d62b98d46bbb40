// Which files list and ed take as records: the family by name, in any
// folder, unless the command line says otherwise.
#include "common/records/record_file.h"

#include <gtest/gtest.h>

namespace velt::tools {
namespace {

TEST(RecordFile, TheFamilyByNameOrAsTheCommandLineSays) {
  struct Case {
    const char* path;
    bool byName, always, never;
  };
  const Case cases[] = {
      {"WIRDAT", true, true, false},          {"WIRDAT-U", true, true, false},   {"data/WIRDAT-N", true, true, false},
      {"/srv/x/WIRDAT-D", true, true, false}, {"WIRDAT-C", true, true, false},   {"WIRDAT-P", true, true, false},
      {"WIRDAT-X", false, true, false},       {"wirdat", false, true, false},    {"WIRDAT.bak", false, true, false},
      {"WIRDAT/", false, true, false},        {"notes.txt", false, true, false}, {"", false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRecordFile(c.path), c.byName) << c.path;
    EXPECT_EQ(TakenAsRecords(c.path, RecordsChoice::ByName), c.byName) << c.path;
    EXPECT_EQ(TakenAsRecords(c.path, RecordsChoice::Always), c.always) << c.path;
    EXPECT_EQ(TakenAsRecords(c.path, RecordsChoice::Never), c.never) << c.path;
  }
}

}  // namespace
}  // namespace velt::tools
