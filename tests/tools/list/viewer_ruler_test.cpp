// Whole runs of the viewer on record files: the ruler under the status
// line names the fields over their columns and numbers the columns, moves
// with the text, and R shows or hides it.
#include <gtest/gtest.h>

#include "list_harness.h"
#include "list_screens.h"
#include "screen_layout.h"

namespace velt::list::test {
namespace {

// Records at the master file's columns; the third has a note past them.
const std::string kRecords =
    "Moore, Linda             Dev-Ring                8761  048         Shipping\n"
    "Perez, David             Eng_Ring1               3870  784         R&D\n"
    "HNguyen                  hq_backbone             0014  192         Accounting    note past the record\n";

constexpr std::string_view kRulerText =
    "User name+····+···20····+Network··+···40····+····Cable+Port+····+··Department·80";
constexpr std::string_view kRulerAttrs =
    "ffffffffffffffffffffffffrfffffffffffrrrrrrrrrrrrrffffrrfffrrrrrrrrrfffffffffffrr";

class ViewerRuler : public ::testing::Test {
 protected:
  std::string Records(const std::string& name, int copies = 1) {
    std::string text;
    for (int k = 0; k < copies; ++k) text += kRecords;
    return folder.Write(name, text);
  }
  TempFolder folder;
  ListRun run;
};

TEST_F(ViewerRuler, TheMasterFileShowsItUnderTheStatusLine) {
  ASSERT_FALSE(run.Run({Records("WIRDAT", 10)}, {key::PgDn}));
  const Video& first = run.waits.at(0);
  // Ten copies of each record share their names: each breaks the shape.
  EXPECT_SCREEN(first, {.area = {kFirstTextRow, 1, 2, 80},
                        .text = std::string(kRulerText) + "\n" + kRecords.substr(0, kRecords.find('\n')),
                        .attrs = std::string(kRulerAttrs) + "\n" + std::string(80, 'b'),
                        .legend = kListLegend});
  EXPECT_NE(first.RowText(kStatusRow).find("lines 1-22 of 30"), std::string::npos) << first.RowText(kStatusRow);
  // A page is the 22 rows below the ruler.
  EXPECT_NE(run.video.RowText(kStatusRow).find("lines 23-30 of 30"), std::string::npos);
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 9), "User name");
}

// Eight columns on, the ruler numbers columns 9 to 88 over the text.
TEST_F(ViewerRuler, ItMovesSidewaysWithTheText) {
  ASSERT_FALSE(run.Run({Records("WIRDAT-P")}, {key::Right}));
  EXPECT_SCREEN(run.video, {.area = {kFirstTextRow, 1, 3, 80},
                            .text = R"(
e+····+···20····+Network··+···40····+····Cable+Port+····+··Department·80····+···
inda             Dev-Ring                8761  048         Shipping
avid             Eng_Ring1               3870  784         R&D
)",
                            .attrs = R"(
ffffffffffffffffrfffffffffffrrrrrrrrrrrrrffffrrfffrrrrrrrrrfffffffffffrrrrrrrrrr
................................................................................
................................................................................
)",
                            .legend = kListLegend});
  EXPECT_NE(run.video.RowText(kStatusRow).find("columns 9-88"), std::string::npos);
}

// The family's files have it from the start, other files not; R or r
// shows or hides it, and the choice holds for the files after.
TEST_F(ViewerRuler, OnForTheFamilyOffForTheRestAndRTurnsIt) {
  const struct {
    const char* name;
    bool ruler;
  } files[] = {{"WIRDAT", true},   {"WIRDAT-U", true}, {"WIRDAT-N", true},  {"WIRDAT-D", true},
               {"WIRDAT-C", true}, {"WIRDAT-P", true}, {"WIRDAT-X", false}, {"notes", false}};
  for (const auto& f : files) {
    ListRun r;
    ASSERT_FALSE(r.Run({Records(f.name)}, {"R", "r"}));
    const auto rulerAt = [](const Video& screen) { return screen.Text(kFirstTextRow, 1, 9) == "User name"; };
    EXPECT_EQ(rulerAt(r.waits.at(0)), f.ruler) << f.name;
    EXPECT_EQ(rulerAt(r.waits.at(1)), !f.ruler) << f.name;
    EXPECT_EQ(rulerAt(r.waits.at(2)), f.ruler) << f.name;
    const int firstRecord = f.ruler ? kFirstTextRow + 1 : kFirstTextRow;
    EXPECT_EQ(r.waits.at(0).Text(firstRecord, 1, 12), "Moore, Linda") << f.name;
  }
  ASSERT_FALSE(run.Run({Records("WIRDAT"), Records("WIRDAT-U")}, {"R", ":", "n"}));
  EXPECT_EQ(run.video.Text(kFirstTextRow, 1, 12), "Moore, Linda") << "hidden in the next file too";
}

// Line numbers stand left of the text, so the ruler moves over with it.
TEST_F(ViewerRuler, WithLineNumbersItStandsOverTheText) {
  run.options.lineNumbers = true;
  ASSERT_FALSE(run.Run({Records("WIRDAT")}, {}));
  EXPECT_SCREEN(run.video, {.area = {kFirstTextRow, 1, 2, 80},
                            .text = R"(
    User name+····+···20····+Network··+···40····+····Cable+Port+····+··Departmen
  1 Moore, Linda             Dev-Ring                8761  048         Shipping
)",
                            .attrs = "rrrr" + std::string(kRulerAttrs.substr(0, 76)) + "\nnnnn" + std::string(76, '.'),
                            .legend = kListLegend});
}

}  // namespace
}  // namespace velt::list::test
