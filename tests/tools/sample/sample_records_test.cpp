/*
 * Checks the record generator in memory: its blocks are joined, split into lines and tested for
 * the column layout and for repeatable output. Both tests get their lines from one helper, which
 * also checks the total size, so a wrong record length shows up in either. The seeds are fixed, so
 * each run sees the same input.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "sample_records.h"

namespace velt::sample {
namespace {

std::vector<std::string> Records(std::size_t count, std::uint64_t seed) {
  std::string out;
  // EXPECT, since an ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(WriteRecords(count, seed, [&out](std::string_view block) {
    out += block;
    return true;
  }));
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(out.size(), count * 79) << "78 columns and a line feed each";
  return lines;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
bool Digits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }
// clang-format off
bool HasLower(const std::string& text) { return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos; }
bool HasUpper(const std::string& text) { return text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos; }
// clang-format on

TEST(Sample, FieldsStandAtTheirColumnsWithBlanksBetween) {
  std::set<std::string> networks, departments;
  bool mixed_names = false;
  for (const std::string& r : Records(2000, 42)) {
    // Stops here on a short line, as substr below throws when its start lies past the end.
    ASSERT_EQ(r.size(), 78u);
    // Columns count from 1 and both ends are included: col(26, 36) is substr(25, 11).
    const auto col = [&](std::size_t first, std::size_t last) { return r.substr(first - 1, last - first + 1); };
    EXPECT_NE(r[0], ' ') << r;
    EXPECT_TRUE(Blank(col(25, 25)) && Blank(col(37, 49)) && Blank(col(54, 55)) && Blank(col(59, 67))) << r;
    EXPECT_TRUE(Digits(col(50, 53))) << r;
    EXPECT_TRUE(Digits(col(56, 58))) << r;
    EXPECT_NE(r[25], ' ') << r;
    EXPECT_NE(r[67], ' ') << r;
    networks.insert(col(26, 36));
    departments.insert(col(68, 78));
    // One name with both cases is enough.
    mixed_names = mixed_names || (HasLower(col(1, 24)) && HasUpper(col(1, 24)));
  }
  EXPECT_GT(networks.size(), 5u);
  EXPECT_GT(departments.size(), 5u);
  EXPECT_TRUE(mixed_names);
}

TEST(Sample, TheSameSeedGivesTheSameRecords) {
  EXPECT_EQ(Records(300, 1), Records(300, 1));
  EXPECT_NE(Records(300, 1), Records(300, 2));
  const auto longer = Records(400, 1);
  // The count must not influence the records: the first 300 of 400 equal a run of 300.
  EXPECT_EQ(std::vector<std::string>(longer.begin(), longer.begin() + 300), Records(300, 1));
  EXPECT_TRUE(Records(0, 1).empty());
}

}  // namespace
}  // namespace velt::sample
