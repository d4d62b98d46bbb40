// The scan in stretches decides as the scan of the whole: every cut of
// every kind of text, on one thread and on several.
#include "common/text/whole_file_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace velt::tools {
namespace {

// Pieces of text, valid and not: ASCII, characters of two to four bytes,
// a stray continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF and a lead byte cut short.
const std::vector<std::string> kPieces = {
    "a",        "Z\n",          "\xC3\xA9",         "\xE5\xBC\xA0", "\xF0\x9F\x98\x80", "\x80",
    "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\xBC",     "\xBF\xBF",         "\xC3\xA9\xA9",
};

std::string RandomText(std::mt19937& random, std::size_t pieces, bool valid_only) {
  std::string text;
  const std::size_t choices = valid_only ? 5 : kPieces.size();
  for (std::size_t i = 0; i < pieces; ++i) text += kPieces[random() % choices];
  return text;
}

TEST(WholeFileScan, StretchesDecideAsTheWholeDoes) {
  std::mt19937 random(5);
  for (int round = 0; round < 400; ++round) {
    const bool valid_only = round % 2 == 0;
    const std::string text = RandomText(random, 1 + random() % 40, valid_only);
    const TextScan whole = ScanText(text);
    for (std::size_t stretch : {1u, 2u, 3u, 5u, 7u, 64u}) {
      for (unsigned threads : {1u, 3u}) {
        const TextScan parts = ScanInStretches(text, stretch, threads, [](std::size_t, std::size_t) {});
        ASSERT_EQ(parts.utf8, whole.utf8) << "stretch " << stretch << ", threads " << threads << ", round " << round;
        ASSERT_EQ(parts.ascii, whole.ascii) << "stretch " << stretch << ", threads " << threads << ", round " << round;
      }
    }
  }
}

// Every byte of a valid text is scanned once, in stretches that meet.
TEST(WholeFileScan, EveryByteIsInOneStretch) {
  std::mt19937 random(9);
  const std::string text = RandomText(random, 5000, true);
  std::mutex mutex;
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  const TextScan scan = ScanInStretches(text, 100, 4, [&](std::size_t from, std::size_t to) {
    const std::lock_guard<std::mutex> lock(mutex);
    seen.emplace_back(from, to);
  });
  EXPECT_TRUE(scan.utf8);
  std::sort(seen.begin(), seen.end());
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().first, 0u);
  EXPECT_EQ(seen.back().second, text.size());
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].first, seen[i - 1].second) << i;
}

TEST(WholeFileScan, AnEmptyTextIsAscii) {
  const TextScan scan = ScanInStretches("", 4, 8, [](std::size_t, std::size_t) { FAIL(); });
  EXPECT_TRUE(scan.ascii);
  EXPECT_TRUE(scan.utf8);
}

}  // namespace
}  // namespace velt::tools
