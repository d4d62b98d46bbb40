// list on a file of records: the status line counts the records that break
// the file's shape, the ruler shows them in a colour of their own, and a
// search for field:text looks within the field; in another file none of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "list_harness.h"
#include "records/record_layout.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

std::string Record(std::string_view name, std::string_view cable, std::string_view port) {
  std::string record(kRecordWidth, ' ');
  record.replace(0, name.size(), name);
  record.replace(static_cast<std::size_t>(kNetworkField.first - 1), 8, "CORP-LAN");
  record.replace(static_cast<std::size_t>(kCableField.first - 1), cable.size(), cable);
  record.replace(static_cast<std::size_t>(kPortField.first - 1), port.size(), port);
  record.replace(static_cast<std::size_t>(kDepartmentField.first - 1), 5, "Sales");
  return record;
}

// Records 2 and 4 share a name, record 3 has a character between the
// fields; 200 more make it rare enough to stray.  Port 048 is record 150's.
std::string Breaking() {
  std::string text = Record("Al048", "0481", "100") + "\n" + Record("Twin", "0002", "101") + "\n";
  text += Record("Three", "0003", "102").replace(40, 1, "#") + "\n" + Record("Twin", "0004", "103") + "\n";
  for (int i = 0; i < 200; ++i) {
    char cable[8], port[8];
    std::snprintf(cable, sizeof cable, "%04d", 5000 + i);
    std::snprintf(port, sizeof port, "%03d", i == 150 ? 48 : 200 + i);
    text += Record("User " + std::to_string(i), cable, port) + "\n";
  }
  return text;
}

constexpr int kFirstRecordRow = kFirstTextRow + 1;  // under the ruler

TEST(ViewerRecords, TheStatusLineCountsTheBreakingRecordsAndTheRulerShowsThem) {
  TempFolder folder;
  ListRun run;
  ASSERT_FALSE(run.Run({folder.Write("WIRDAT", Breaking())}, {}));
  EXPECT_NE(run.Row(kStatusRow).find("lines 1-22 of 204   3 break the shape"), std::string::npos) << run.Row(1);
  for (int r = 0; r < 6; ++r) {
    const bool breaking = r == 1 || r == 2 || r == 3;
    EXPECT_EQ(run.video.AttrAt(kFirstRecordRow + r, 1), breaking ? kBreakingAttr : kTextAttr) << "record " << r + 1;
  }
}

TEST(ViewerRecords, WithoutTheRulerOrInAnotherFileNoRecordStandsOut) {
  TempFolder folder;
  ListRun hidden;
  ASSERT_FALSE(hidden.Run({folder.Write("WIRDAT", Breaking())}, {"R"}));
  EXPECT_EQ(hidden.Row(kFirstTextRow), Record("Al048", "0481", "100") + "  ");
  EXPECT_EQ(hidden.video.AttrAt(kFirstTextRow + 1, 1), kTextAttr);
  EXPECT_NE(hidden.Row(kStatusRow).find("3 break the shape"), std::string::npos);

  ListRun other;
  ASSERT_FALSE(other.Run({folder.Write("notes", Breaking())}, {}));
  EXPECT_EQ(other.Row(kFirstTextRow), Record("Al048", "0481", "100") + "  ");
  EXPECT_EQ(other.video.AttrAt(kFirstTextRow + 1, 1), kTextAttr);
  EXPECT_EQ(other.Row(kStatusRow).find("break the shape"), std::string::npos);
}

TEST(ViewerRecords, AFieldNameSearchesWithinThatField) {
  struct Case {
    const char* typed;
    const char* file;
    std::string top;   // the line at the top once found
    std::string note;  // on row 25
  };
  const Case cases[] = {
      {"048", "WIRDAT", "Al048", ""},
      {"port:048", "WIRDAT", "User 150", ""},
      {"cable:048", "WIRDAT", "Al048", ""},
      {"port:048", "notes", "", " \"port:048\" not found"},
      {"colour:x", "WIRDAT", "Al048",
       " \"colour:x\" not found (no field is named \"colour\" (user, net, cable, port, dept): found as text)"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    ListRun run;
    ASSERT_FALSE(run.Run({folder.Write(c.file, Breaking())}, Join({{"/"}, Keys(c.typed), {key::Enter}}))) << c.typed;
    const int first = std::string(c.file) == "WIRDAT" ? kFirstRecordRow : kFirstTextRow;
    if (!c.top.empty()) {
      EXPECT_EQ(run.Row(first).substr(0, c.top.size()), c.top) << c.typed;
    }
    if (!c.note.empty()) {
      EXPECT_EQ(run.Trimmed(kKeyRow), c.note.substr(0, 80)) << c.typed;
    }
  }
}

}  // namespace
}  // namespace velt::list::test
