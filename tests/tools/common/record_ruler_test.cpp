// The ruler of the fields: names over their first columns, the fields'
// columns marked, column numbers between the names, scrolled with the text.
#include "common/records/record_ruler.h"

#include <gtest/gtest.h>

#include <string>

#include "records/record_layout.h"

namespace velt::tools {
namespace {

// The code 0xFA becomes '.', so the expected ruler can be written as plain text.
std::string Codes(const std::vector<RulerCell>& cells) {
  std::string text;
  for (const RulerCell& cell : cells) text += cell.code == 0xFA ? '.' : static_cast<char>(cell.code);
  return text;
}

std::string Fields(const std::vector<RulerCell>& cells) {
  std::string marks;
  for (const RulerCell& cell : cells) marks += cell.inField ? '#' : ' ';
  return marks;
}

TEST(RecordRuler, NamesStandOverTheirFieldsAndNumbersBetween) {
  const std::vector<RulerCell> cells = RecordRuler(0, 80);
  ASSERT_EQ(cells.size(), 80u);
  // Numbers end on their own column: 20 fills columns 19 and 20. No 60 appears, since its first
  // digit would fall on the end of "Port", and a plus stands in column 60. "Cable" runs one column
  // past its field of four, so names and marks are checked apart.
  EXPECT_EQ(Codes(cells), "User name+....+...20....+Network..+...40....+....Cable+Port+....+..Department.80");
  EXPECT_EQ(Fields(cells), std::string(24, '#') + " " + std::string(11, '#') + std::string(13, ' ') +
                               std::string(4, '#') + "  " + std::string(3, '#') + std::string(9, ' ') +
                               std::string(11, '#') + "  ");
}

TEST(RecordRuler, ItScrollsWithTheText) {
  const std::vector<RulerCell> whole = RecordRuler(0, 200);
  // Scrolling cuts the ruler and must not lay it out anew: from 1 it starts with "ser name", from
  // 67 with "Department", and 100 is past the fields. The 200 columns cover the farthest view, 100
  // + 80.
  for (const std::size_t left : {1u, 20u, 67u, 100u}) {
    const std::vector<RulerCell> cells = RecordRuler(left, 80);
    ASSERT_EQ(cells.size(), 80u);
    EXPECT_EQ(Codes(cells), Codes(whole).substr(left, 80)) << left;
    EXPECT_EQ(Fields(cells), Fields(whole).substr(left, 80)) << left;
  }
}

}  // namespace
}  // namespace velt::tools
