// The line table's 12-byte entry: every start, length and ending comes back
// as it went in, on both sides of the 32-bit boundary and at the largest.
#include "line_entry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velt::ed {
namespace {

// The largest start and length tried, 45 bits each. Together they take 90 of the entry's 96 bits,
// which leaves six for everything else.
constexpr std::size_t kLargest = (std::size_t{1} << 45) - 1;

TEST(LineEntry, UneditedLinesKeepTheirPlaceAndEnding) {
  // Each value is used as a start with each as a length, so bits of one that spill into the other
  // show up. 0x1'2345'6789 has bits set on both sides of bit 32.
  const std::size_t values[] = {0, 1, 79, 0xFFFF'FFFF, std::size_t{1} << 32, 0x1'2345'6789, kLargest};
  for (const std::size_t start : values)
    for (const std::size_t length : values)
      for (const Ending ending : {Ending::None, Ending::Lf, Ending::CrLf}) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << start << " length " << length << " ending " << static_cast<int>(ending));
        LineEntry line(start, length, ending);
        EXPECT_FALSE(line.edited());
        EXPECT_EQ(line.start(), start);
        EXPECT_EQ(line.length(), length);
        EXPECT_EQ(line.ending(), ending);
        // Picks an ending other than the present one, so a real change must leave start and length
        // alone.
        line.SetEnding(ending == Ending::CrLf ? Ending::None : Ending::CrLf);
        EXPECT_EQ(line.start(), start);
        EXPECT_EQ(line.length(), length);
        EXPECT_FALSE(line.edited());
      }
}

TEST(LineEntry, EditedLinesKeepTheirStringAndEnding) {
  // String 0 must still read as edited, and 0x7FFF'FFFF is the largest std::int32_t.
  for (const std::int32_t own : {0, 1, 0x7FFF'FFFF})
    for (const Ending ending : {Ending::None, Ending::Lf, Ending::CrLf}) {
      LineEntry line = LineEntry::Edited(own, ending);
      EXPECT_TRUE(line.edited());
      EXPECT_EQ(line.own(), own);
      EXPECT_EQ(line.ending(), ending);
      line.SetEnding(Ending::Lf);
      EXPECT_EQ(line.ending(), Ending::Lf);
      EXPECT_EQ(line.own(), own);
      // Setting the ending must not turn the line back into an unedited one.
      EXPECT_TRUE(line.edited());
    }
}

TEST(LineEntry, TheDefaultIsAnEmptyUneditedLineWithoutEnding) {
  const LineEntry line;
  EXPECT_FALSE(line.edited());
  EXPECT_EQ(line.start(), 0u);
  EXPECT_EQ(line.length(), 0u);
  EXPECT_EQ(line.ending(), Ending::None);
}

}  // namespace
}  // namespace velt::ed
